/*
 * Picks a ready network for a rewarded advert and passes its result back to whoever asked. ShowAd
 * checks the limit kept by AdTiming, takes the first ready system and parks the caller's callback
 * in doneMethod. AdDone collects it when that system answers, and counts the advert if it was
 * watched.
 */
#include "services/adverts/interestial_ad_manager.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "services/adverts/ad_timing.h"
#include "services/adverts/interestial_ad_system_base.h"

namespace zarvo {

REGISTER_COMPONENT(InterestialAdManager);

void InterestialAdManager::Describe(platform::Schema& schema) {
    schema.Field("adSystems", adSystems);
}

void InterestialAdManager::OnCreate() {
    if (!Instance) Instance = this;
}

void InterestialAdManager::ShowAd(platform::Callback<AdShowResult> done) {
    if (!AdTiming::Instance->CanPlay()) return done(AdShowResult::ReachLimit);
    InterestialAdSystemBase* system = FirstReadySystem();
    if (!system || isShowing) {
        platform::Log("Ad not available");
        return done(AdShowResult::Failed);
    }
    // Both are set before the call, because a system may answer inside its own ShowAd, as
    // NewAdiveryHelper does with Failed.
    isShowing = true;
    doneMethod = std::move(done);
    system->ShowAd({this, &InterestialAdManager::AdDone});
}

InterestialAdSystemBase* InterestialAdManager::FirstReadySystem() const {
    for (const auto& system : adSystems) {
        if (system->IsAdAvailable()) return system.Get();
    }
    return nullptr;
}

void InterestialAdManager::AdDone(AdShowResult result) {
    isShowing = false;
    // The slot is emptied before the callback runs, so a new one stored by ShowAd meanwhile is not
    // wiped.
    std::exchange(doneMethod, nullptr)(result);
    if (WasWatched(result)) AdTiming::Instance->AdPlayed();
}

}  // namespace zarvo
