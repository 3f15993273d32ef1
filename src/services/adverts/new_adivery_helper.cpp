/*
 * Adapts the second network's client to the common advert interface. Start configures the client
 * and asks it to prepare one placement; later availability is read straight from the client, with
 * no flag kept here. ShowAd holds the caller's callback until the client reports the advert
 * closed.
 */
#include "services/adverts/new_adivery_helper.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "services/adverts/adivery_client.h"

namespace zarvo {
namespace {

void LogError(const std::string& placement, const std::string& reason) {
    platform::Log("placement: {} error: {}", placement, reason);
}

void LogLoaded(const std::string& placement) {
    platform::Log("OnRewardedLoaded: {}", placement);
}

}  // namespace

REGISTER_COMPONENT(NewAdiveryHelper);

void NewAdiveryHelper::Describe(platform::Schema& schema) {
    schema.Field("client", client);
    schema.Field("AppId", AppId);
    schema.Field("RewardAd_ID", RewardAd_ID);
}

void NewAdiveryHelper::Start() {
    client->Configure(AppId);
    // The listener is added before anything is prepared, so that the outcome of the first load is
    // heard too.
    client->AddListener({.onError = &LogError,
                         .onRewardedLoaded = &LogLoaded,
                         .onRewardedClosed = {this, &NewAdiveryHelper::Closed}});
    client->PrepareRewardedAd(RewardAd_ID);
    platform::Log("Adivery Prepare...");
}

bool NewAdiveryHelper::IsAdAvailable() const {
    return client->IsLoaded(RewardAd_ID);
}

void NewAdiveryHelper::ShowAd(platform::Callback<AdShowResult> whenDone) {
    // Readiness is asked again at the moment of showing; a refusal here answers at once and leaves
    // done untouched.
    if (!IsAdAvailable()) return whenDone(AdShowResult::Failed);
    done = std::move(whenDone);
    client->Show(RewardAd_ID);
}

void NewAdiveryHelper::Closed(bool rewarded) {
    std::exchange(done, nullptr)(rewarded ? AdShowResult::Showed : AdShowResult::CancelledByUser);
}

}  // namespace zarvo
