/*
 * Lists favours, sends the player off to do them and pays the coins. A click stores the favour in
 * requestedItem and opens its page, and the return to the game takes it out again and hands it to
 * SuccessfullyDone. A video goes by the result of its advert instead, and a new version is paid
 * through GameUpdated. All three ways end in Reward.
 */
#include "economy/coins/free_coins_menu.h"

#include <algorithm>

#include "economy/coins/free_coin_slot.h"
#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/device/links.h"
#include "services/adverts/ad_timing.h"
#include "services/adverts/interestial_ad_manager.h"
#include "shell/game_controller.h"
#include "shell/general_settings.h"
#include "shell/players/user.h"
#include "shell/windows/common_ui.h"
#include "shell/windows/message_box.h"

namespace zarvo {
namespace {

// Empty for a favour without a page.
std::string PageOf(FreeCoinItemType type) {
    const GeneralSettings& settings = *GeneralSettings::Instance;
    const StoreSpecificSettings* store = settings.StoreSpecificSetting();
    switch (type) {
        case FreeCoinItemType::FollowInstagram: return settings.instagramUrl;
        case FreeCoinItemType::LikeFacebook: return settings.facebookUrl;
        case FreeCoinItemType::JoinTelegram: return settings.telegramUrl;
        // With no settings for the store the address is empty, and the click opens nothing.
        case FreeCoinItemType::VisitOurGames: return store ? store->visitOurGamesUrl : "";
        case FreeCoinItemType::UpdateTheGame: return store ? store->storeUrl : "";
        default: return "";
    }
}

}  // namespace

REGISTER_COMPONENT(FreeCoinsMenu);

void FreeCoinItem::Describe(platform::Schema& schema) {
    schema.Field("type", type);
    schema.Field("line", line);
    schema.Field("thankyouLine", thankyouLine);
    schema.Field("rewardCoins", rewardCoins);
    schema.Field("icon", icon);
    schema.Field("deactiveIcon", deactiveIcon);
    schema.Field("isAvailable", isAvailable);
}

void FreeCoinsMenu::Describe(platform::Schema& schema) {
    schema.Field("items", items);
    schema.Field("freeCoinSlotTemplate", freeCoinSlotTemplate);
    schema.Field("contentTransform", contentTransform);
    schema.Field("alreadyGetPaidMessage", alreadyGetPaidMessage);
}

void FreeCoinsMenu::OnCreate() {
    // The full list is kept beside the offered one, because GameUpdated looks up its reward there
    // even if the update is not on offer.
    std::ranges::copy_if(items, std::back_inserter(offeredItems), &FreeCoinItem::isAvailable);
    for (const FreeCoinItem& item : offeredItems) {
        auto& slot = freeCoinSlotTemplate.Instantiate<FreeCoinSlot>(contentTransform.Get());
        slot.GetNode().SetName(platform::Format("Free Coin Slot {}", slots.size()));
        slot.SetIcons(item.icon, item.deactiveIcon);
        slot.OnClick.Subscribe(this, &FreeCoinsMenu::FreeCoinsMenu_OnClick);
        // One slot is added for each offered item, in the same order. Refresh pairs the two lists
        // by index, so neither may be sorted or shortened alone.
        slots.push_back(&slot);
    }
}

void FreeCoinsMenu::Activate() {
    GetNode().Show();
}

void FreeCoinsMenu::Deactivate() {
    GetNode().Hide();
}

void FreeCoinsMenu::Refresh() {
    for (size_t i = 0; i < slots.size(); ++i) {
        const FreeCoinItem& item = offeredItems[i];
        slots[i]->Activate(item.line, item.rewardCoins, IsFreeCoinAvailable(item.type), item.type);
    }
}

bool FreeCoinsMenu::IsFreeCoinAvailable(FreeCoinItemType item) {
    if (item == FreeCoinItemType::UpdateTheGame) {
        const GameController& game = *GameController::Instance;
        // A current version of 0 or less never counts as outdated. Otherwise the online version
        // has to be higher: 12 against 11 offers the update, 12 against 12 does not.
        return game.CurrentVersion() > 0 &&
               game.CurrentOnlineVersionF() > static_cast<float>(game.CurrentVersion());
    }
    // Depends on the adverts at this moment, so the answer can change between two calls.
    if (item == FreeCoinItemType::VideoAd) return InterestialAdManager::Instance->IsAdAvailable();
    return User::CurrentUser->IsFreeCoinAvailable(item);
}

void FreeCoinsMenu::FreeCoinCollected(FreeCoinItemType item) {
    // A video leaves no mark on the user, which lets it be paid again and again.
    if (item != FreeCoinItemType::VideoAd) User::CurrentUser->FreeCoinCollected(item);
}

void FreeCoinsMenu::FreeCoinsMenu_OnClick(FreeCoinItemType type) {
    // Stored before the page opens, since opening it can send the game to the background and the
    // return looks for this value.
    requestedItem = type;
    if (const std::string url = PageOf(type); !url.empty()) platform::OpenUrl(url);
    if (type == FreeCoinItemType::VideoAd)
        InterestialAdManager::Instance->ShowAd({this, &FreeCoinsMenu::VideoAdComplete});
}

void FreeCoinsMenu::VideoAdComplete(AdShowResult result) {
    // A video that was not watched pays nothing, and only a reached limit is explained to the
    // player.
    if (WasWatched(result)) SuccessfullyDone(FreeCoinItemType::VideoAd);
    if (result == AdShowResult::ReachLimit) AdTiming::Instance->ShowLimitMessage();
}

void FreeCoinsMenu::OnApplicationPause(bool isPaused) {
    // The call comes both on leaving and on returning. Only a return with a request pending goes
    // further.
    if (isPaused || !requestedItem) return;
    // Taking the request out as it is read keeps the next pause and return from paying for the
    // same click.
    const FreeCoinItemType item = *std::exchange(requestedItem, std::nullopt);
    // A video pays by its own result, and an update when the new version first runs.
    if (item != FreeCoinItemType::VideoAd && item != FreeCoinItemType::UpdateTheGame) SuccessfullyDone(item);
}

void FreeCoinsMenu::SuccessfullyDone(FreeCoinItemType item) {
    // A video skips the check, because availability tells whether another advert can be shown now,
    // not whether the last one was watched. A link is checked here, so following it a second time
    // brings the message instead of coins.
    if (item == FreeCoinItemType::VideoAd || IsFreeCoinAvailable(item)) {
        FreeCoinCollected(item);
        Reward(offeredItems, item);
    } else {
        CommonUI::Instance->messageBox->Show(alreadyGetPaidMessage);
    }
    // Comes after the favour is marked as collected, so that its row changes to the disabled look.
    Refresh();
}

void FreeCoinsMenu::GameUpdated() {
    Reward(items, FreeCoinItemType::UpdateTheGame);
}

void FreeCoinsMenu::Reward(const std::vector<FreeCoinItem>& list, FreeCoinItemType type) {
    const auto found = std::ranges::find(list, type, &FreeCoinItem::type);
    // A type missing from the list gives an empty item, which adds 0 coins.
    const FreeCoinItem item = found == list.end() ? FreeCoinItem{} : *found;
    // Paid in the step that earned it, so the coins are stored together with what they were paid for (the
    // film's view, the favour's flag, the new version), and a game closed over the box loses neither. The box
    // only tells.
    User::CurrentUser->AddCoins(item.rewardCoins);
    GameController::Instance->kachingSound->Play();
    CommonUI::Instance->messageBox->Show(item.thankyouLine);
}

}  // namespace zarvo
