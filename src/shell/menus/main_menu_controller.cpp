/*
 * Sets up the main menu and sends each button to its scene, window or ride. Start settles the
 * version checks, closes the windows, subscribes to their events and shows the items of the
 * current game mode. What the start button does also depends on that mode, and on whether the
 * story owes a film. Advertising runs beside this: AwaitPromotion calls tovikAd at once or when
 * the promotion system reports that it is ready. Coins from adverts and gifts end up in the
 * current user.
 */
#include "shell/menus/main_menu_controller.h"

#include "economy/coins/coins_board.h"
#include "platform/animation/animator.h"
#include "platform/app.h"
#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "services/gifts/fetch_gifts.h"
#include "services/gifts/gift_reply.h"
#include "services/promotion/promote_system.h"
#include "shell/general_settings.h"
#include "shell/menus/choose_location_window.h"
#include "shell/menus/settings_window.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"
#include "shell/windows/common_ui.h"
#include "shell/windows/message_box.h"
#include "storyrun/line/story_line.h"
#include "storyscene/episodes/tovik_data.h"

namespace zarvo {
namespace {

using QuarnGames::kBikeGiftCategory;
using QuarnGames::kCoinsGiftCategory;

// The one bike given for a bike gift, as an index into the store's bikes.
constexpr int kGiftBikeIndex = 16;

}  // namespace

REGISTER_COMPONENT(MainMenuController);

void MainMenuController::Describe(platform::Schema& schema) {
    SceneBase::Describe(schema);
    schema.Field("settingsWindow", settingsWindow);
    schema.Field("chooseLocationWindow", chooseLocationWindow);
    schema.Field("fetchGiftsWindow", fetchGiftsWindow);
    schema.Field("rateButtonAnimator", rateButtonAnimator);
    schema.Field("storeButton", storeButton);
    schema.Field("quarnAdButtonObj", quarnAdButtonObj);
    schema.Field("modeItems", modeItems);
    schema.Field("storyFinishedMessage", storyFinishedMessage);
    schema.Action("StartStory_Click", [this] { StartStory_Click(); });
    schema.Action("StartButton_Click", [](int level) { StartButton_Click(level); });
    schema.Action("SettingButton_Click", [this] { settingsWindow->Activate(); });
    schema.Action("PhoneButton_Click", [this] { fetchGiftsWindow->Activate(); });
    schema.Action("OnQuarnAdClick", [] { TovikPT::PromoteSystem::Instance->ShowStore(); });
    schema.Action("RateButton_Click", [] { GeneralSettings::Instance->OpenRateWindow(); });
    schema.Action("SelectModeButton_Click", [] { Scene::Load(Scenes::SelectMode); });
    schema.Action("StoreButton_Click", [] { Scene::Load(Scenes::Store); });
    schema.Action("CreditsButton_Click", [] { Scene::Load(Scenes::Credits); });
    schema.Action("InfoButton_Click", [] { Scene::Load(Scenes::Info); });
    schema.Action("ExitButton_Click", [] { platform::App::Quit(); });
}

void MainMenuController::Start() {
    SceneBase::Start();
    if (!IsGameRunning()) return;
    GameController& game = *GameController::Instance;
    game.CheckForVersionReward();
    CoinsBoard::Instance->Show();
    game.CheckFaultyVersions();

    settingsWindow->Deactivate();
    chooseLocationWindow->Deactivate();
    chooseLocationWindow->OnSelect.Subscribe(this, &chooseLocationWindow_OnSelect);
    fetchGiftsWindow->Deactivate();
    QuarnGames::FetchGifts::OnCollected().Subscribe(this, &FetchGifts_OnCollected);
    // The rate button is animated only until the user has rated.
    rateButtonAnimator->SetEnabled(!User::CurrentUser->IsRated());
    ShowItemsOf(game.Mode);
    AwaitPromotion();
}

// The promotion system may be ready before this scene starts or only later, so both cases lead to
// tovikAd. The button stays hidden until then.
void MainMenuController::AwaitPromotion() {
    TovikPT::PromoteSystem& promotion = *TovikPT::PromoteSystem::Instance;
    quarnAdButtonObj->Hide();
    if (promotion.IsReady()) {
        tovikAd();
    } else {
        promotion.OnReady.Subscribe(this, &MainMenuController::tovikAd);
    }
    promotion.OnRewardCoin.Subscribe(this, [](int coins) {
        User::CurrentUser->AddCoins(coins);
        GameController::Instance->kachingSound->Play();
    });
}

void MainMenuController::tovikAd() {
    // One signal is enough; without this a later one would ask for the banner again.
    TovikPT::PromoteSystem::Instance->OnReady.Unsubscribe(this);
    quarnAdButtonObj->Show();
    // A banner that came while the curtain falls would be left standing in the next scene.
    if (Scene::CurrentScene() == Scenes::MainMenu) TovikPT::PromoteSystem::Instance->ShowBanner();
}

void MainMenuController::ShowItemsOf(GameMode mode) {
    storeButton->SetShown(mode != GameMode::Story);
    for (const auto& [itemsMode, items] : modeItems) {
        // Items of other modes are hidden here as well as the mode's own shown. An item listed
        // under two modes keeps the state set by the later entry.
        for (const auto& item : items) item->SetShown(itemsMode == mode);
    }
}

void MainMenuController::StartStory_Click() {
    const std::string film = GameController::Instance->currentStory->OwedFilm();
    switch (GameController::Instance->Mode) {
        case GameMode::Normal:
        case GameMode::Moharram:
            // An owed film comes before the ride. It is looked up for every mode but used only in
            // these two.
            if (!film.empty()) return Scene::LoadMovie(film);
            // Calling the window's handler directly skips the choice of place, yet records Tehran
            // as the free-play environment just as a choice would.
            return chooseLocationWindow_OnSelect(Environments::Tehran);
        case GameMode::Japan: return Scene::LoadGameplay(Environments::Japan, GameplayTypes::Normal);
        case GameMode::Story: return EnterStory();
    }
    // Each case above returns, so this is reached only by a mode that has none.
    platform::Log("There is no code for {} mode.", platform::NameOf(GameController::Instance->Mode));
}

void MainMenuController::EnterStory() {
    // When no episode can be played, the player gets a message and stays in the menu.
    if (TovikData::Instance->CanPlay()) {
        Scene::Load(Scenes::StoryLoader);
    } else {
        CommonUI::Instance->messageBox->Show(storyFinishedMessage.Shaped());
    }
}

void MainMenuController::StartButton_Click(int level) {
    // Buttons count from 1 and the values from 0, so level 3 gives the value 2. The cast takes any
    // number, which is why the range is checked before loading.
    const auto environment = static_cast<Environments>(level - 1);
    if (environment < Environments::JadeShomaal || environment > Environments::Japan) return;
    Scene::LoadGameplay(environment, GameplayTypes::Normal);
}

void MainMenuController::chooseLocationWindow_OnSelect(Environments environment) {
    // The choice is stored before the scene changes, so that it is in place when the ride loads.
    GameController::Instance->currentStory->FreePlayEnvironment = environment;
    Scene::LoadGameplay(environment, GameplayTypes::Normal);
}

// The meaning of `item` depends on the category: for coins it is the amount, while for a bike it
// is ignored and the fixed gift bike is given. Other categories do nothing.
void MainMenuController::FetchGifts_OnCollected(int categoryIndex, int item) {
    User& user = *User::CurrentUser;
    if (categoryIndex == kCoinsGiftCategory) {
        user.AddCoins(item);
    } else if (categoryIndex == kBikeGiftCategory) {
        user.BoughtItem(StoreCategories::Bikes, kGiftBikeIndex);
        // The gift bike is also put to use at once, in place of the one selected before.
        user.ItemSelected(StoreCategories::Bikes, kGiftBikeIndex);
    }
}

}  // namespace zarvo
