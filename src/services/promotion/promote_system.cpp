/*
 * Loads the promotion once at start-up and then shows it on request through the bridge that fits
 * the screen. OnCreate picks the bridge and starts ReadList, which fetches the list, the banner's
 * pictures and the icons in that order. ShowBanner and ShowStore do nothing until ReadList has set
 * isReady at its end.
 */
#include "services/promotion/promote_system.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/render/screen.h"
#include "platform/storage/data_folder.h"
#include "services/downloads/line_reader.h"
#include "services/promotion/promote_bridge.h"
#include "shell/helpers/strings.h"

namespace zarvo::TovikPT {
namespace {

using platform::Log;

constexpr std::string_view kBannerFolder = "/TovikQuarnAdsPoster/";
constexpr std::string_view kIconFolder = "/TovikQuarnAds/";

}  // namespace

REGISTER_COMPONENT(PromoteSystem);

void PromoteSystem::Describe(platform::Schema& schema) {
    schema.Field("portraitBridge", portraitBridge);
    schema.Field("landscapeBridge", landscapeBridge);
    schema.Field("market", market);
    schema.Field("bundleID", bundleID);
    schema.Field("fileUrl", fileUrl);
}

void PromoteSystem::OnCreate() {
    Instance = this;
    // The choice is made once: a later turn of the screen doesn't change it. A square screen, with
    // an aspect of exactly 1, counts as portrait.
    const bool isLandscape = platform::Screen::Aspect() > 1;
    orientation = isLandscape ? Orientation::Landscape : Orientation::Portrait;
    (isLandscape ? portraitBridge : landscapeBridge)->GetNode().Destroy();
    selectedBridge = isLandscape ? landscapeBridge : portraitBridge;
    selectedBridge->Deactive();
    // Comes last, since the download uses `orientation` to choose the banner's picture.
    StartRoutine(ReadList());
}

void PromoteSystem::Update() {
    if (platform::Input::KeyDown(platform::Key::B)) ShowBanner();
    if (platform::Input::KeyDown(platform::Key::S)) ShowStore();
}

platform::Routine PromoteSystem::ReadList() {
    const platform::HttpReply reply = co_await platform::Http::Get(fileUrl, kTextLimits);
    // After a failure here or in parsing, isReady stays false and OnReady isn't raised.
    if (!reply.Ok()) co_return Log("Reading file error:{}", reply.error);
    Log(reply.body);
    std::optional<PromotionList> list = PromotionList::Parse(reply.body, bundleID);
    if (!list) co_return Log("Reading file error:The list breaks the format");
    banner = std::move(list->banner);
    games = std::move(list->games);
    Log("games fetched.");

    co_await FetchBannerPicture(false);
    co_await FetchBannerPicture(true);
    const bool promotesItself = banner.bundle == bundleID;
    Log("banner is {} , bundle is : {}, result: {}", banner.bundle, bundleID,
        promotesItself ? "True" : "False");
    // One of the two pictures is enough, but a banner for the running game itself is held back.
    isBannerReady = (banner.image || banner.topImage) && !promotesItself;

    co_await FetchIcons();
    isReady = true;
    OnReady.Raise();
}

platform::Routine PromoteSystem::FetchBannerPicture(bool top) {
    Log("directoryb: {}{}", platform::DataFolder::Path().string(), kBannerFolder);
    CachedPicture picture(kBannerFolder, banner.getImageUrl(orientation, top));
    // The same pixelsLeft goes to the banner's pictures and the icons, so it must not be reset
    // between them.
    co_await picture.Fetch(pixelsLeft);
    (top ? banner.topImage : banner.image) = picture.Get();
    Log(picture.Report(banner.bannerTitle));
}

platform::Routine PromoteSystem::FetchIcons() {
    for (GameInfo& game : games) {
        if (ToLower(game.id) == bundleID) continue;
        CachedPicture icon(kIconFolder, game.imageUrl);
        co_await icon.Fetch(pixelsLeft);
        game.image = icon.Get();
        Log(icon.Report(game.gameTitle));
    }
}

void PromoteSystem::ShowBanner() {
    if (!isReady || !isBannerReady || !banner.CanShow()) return;
    selectedBridge->ActiveBanner(banner);
    // Recorded on this object, because CanShow above asks this one; the window has its own copy.
    // The banner at the head of the store doesn't count as a showing.
    banner.SetShow();
}

void PromoteSystem::ShowStore() {
    if (isReady) selectedBridge->ActiveStore(banner, games);
}

void PromoteSystem::OnBannerLinkClick() {
    // Other types just open their link; free coins are paid out inside the game.
    if (banner.bannerType != BannerInfo::Type::FreeCoin) return banner.OpenURL(market);
    // Where nobody would pay it, the reward is kept for later.
    if (banner.IsClaimed() || !OnRewardCoin.HasListeners()) return;
    OnRewardCoin.Raise(banner.rewardCoin);
    // Stored in the settings, so that the next tap, even after a restart, stops at IsClaimed.
    banner.Claim();
}

}  // namespace zarvo::TovikPT
