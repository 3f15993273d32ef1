/*
 * Keeps one rewarded advert from the first network requested ahead of time, and translates how its
 * showing ended. Answers to a request set adID and isAvailable, which ShowAd uses up before it
 * requests a successor. Finished then hands the result to the stored callback.
 */
#include "services/adverts/tapsell_helper.h"

#include "platform/content/schema.h"
#include "services/adverts/tapsell_client.h"

namespace zarvo {

REGISTER_COMPONENT(TapsellHelper);

void TapsellHelper::Describe(platform::Schema& schema) {
    schema.Field("client", client);
    schema.Field("tapsellKey", tapsellKey);
    schema.Field("zoneID", zoneID);
    schema.Field("onlyShowCachedAds", onlyShowCachedAds);
}

void TapsellHelper::Start() {
    client->Initialize(tapsellKey);
    RequestAd();
    client->SetEndHandler({this, &TapsellHelper::Finished});
}

void TapsellHelper::RequestAd() {
    const auto answered = [this](TapsellClient::Answer answer, const std::string& id) {
        if (answer != TapsellClient::Answer::Available) return;
        isAvailable = true;
        adID = id;
    };
    const auto expiring = [this](const std::string& id) {
        // Notice about an earlier advert must not withdraw the current one, so the ids are
        // compared.
        if (id == adID) isAvailable = false;
    };
    client->RequestAd(zoneID, onlyShowCachedAds, {this, answered}, {this, expiring});
}

void TapsellHelper::ShowAd(platform::Callback<AdShowResult> whenDone) {
    done = std::move(whenDone);
    client->ShowAd(
        adID,
        {.isBackDisabled = true, .isImmersive = false, .asksFirst = false, .isLockedToLandscape = true});
    // The flag drops before the request, since an immediate answer sets it again and also replaces
    // adID.
    isAvailable = false;
    RequestAd();
}

void TapsellHelper::Finished(bool completed, bool rewarded) {
    const AdShowResult watched = rewarded ? AdShowResult::Installed : AdShowResult::Showed;
    // Completion is judged first: an uncompleted advert counts as cancelled even if rewarded is
    // true.
    std::exchange(done, nullptr)(completed ? watched : AdShowResult::CancelledByUser);
}

}  // namespace zarvo
