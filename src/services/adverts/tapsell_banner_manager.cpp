/*
 * Fetches a native banner ahead of time and lays it out in the game's own panel. A request leads
 * to Answered, which either keeps the banner in ad or schedules another try. ShowAd copies ad to
 * shownAd, fills the panel and requests the next banner at once; a click or a close hides the
 * panel and runs the stored callback.
 */
#include "services/adverts/tapsell_banner_manager.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/windows/window_base.h"
#include "text/display_order.h"

namespace zarvo {
namespace {

constexpr float kFirstRequestSeconds = 3;
constexpr float kRetrySeconds = 120;

}  // namespace

REGISTER_COMPONENT(TapsellBannerManager);

void TapsellBannerManager::Describe(platform::Schema& schema) {
    schema.Field("client", client);
    schema.Field("zoneID", zoneID);
    schema.Field("panel", panel);
    schema.Field("titleText", titleText);
    schema.Field("descText", descText);
    schema.Field("callToActionText", callToActionText);
    schema.Field("bannerImage", bannerImage);
    schema.Field("bannerIcon", bannerIcon);
    schema.Action("Banner_Clicked", [this] { Banner_Clicked(); });
    schema.Action("CloseButton_Click", [this] { CloseButton_Click(); });
}

void TapsellBannerManager::Start() {
    Deactivate();
    RequestAdAfter(kFirstRequestSeconds);
}

void TapsellBannerManager::RequestAd() {
    client->RequestNativeBanner(zoneID, {this, &TapsellBannerManager::Answered});
}

void TapsellBannerManager::RequestAdAfter(float seconds) {
    // Cancelling first keeps at most one delayed request waiting.
    nextRequest.Cancel();
    nextRequest = Invoke(seconds, &TapsellBannerManager::RequestAd);
}

void TapsellBannerManager::Answered(TapsellClient::Answer answer, const NativeAdvert& banner) {
    isAvailable = answer == TapsellClient::Answer::Available;
    // A failed request is tried again after 120 seconds. A successful one schedules nothing, since
    // ShowAd makes the next request.
    if (!isAvailable) return RequestAdAfter(kRetrySeconds);
    ad = banner;
}

void TapsellBannerManager::ShowAd(platform::Callback<> done) {
    doneMethod = std::move(done);
    shownAd = ad;
    titleText->SetText(ShapeForDisplay(ad.title));
    descText->SetText(ShapeForDisplay(ad.description));
    callToActionText->SetText(ShapeForDisplay(ad.callToAction));
    bannerIcon->SetPicture(ad.icon);
    bannerImage->SetPicture(ad.landscapeBanner);
    client->ReportShown(ad);
    panel->Activate();
    // The flag must drop before the request: a client that answers at once, as the house one does,
    // sets it again inside RequestAd.
    isAvailable = false;
    RequestAd();
}

void TapsellBannerManager::Banner_Clicked() {
    if (!panel->IsOpen()) return;
    // The click belongs to shownAd, because ad may already hold the next banner.
    client->ReportClick(shownAd);
    isAvailable = false;
    CloseButton_Click();
    RequestAd();
}

void TapsellBannerManager::CloseButton_Click() {
    Deactivate();
    std::exchange(doneMethod, nullptr)();
}

void TapsellBannerManager::Deactivate() {
    panel->Deactivate();
}

}  // namespace zarvo
