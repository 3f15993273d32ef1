/*
 * Keeps the distance at which the next roadside decision falls due, and builds guard rails just
 * beyond the view. Derived roads call PlanFirstFeature at the start of a leg, then plan or
 * postpone again after each decision, or it would stay due.
 */
#include "world/cities/highway_environment.h"

#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "world/cities/guard_rail.h"

namespace zarvo {

using namespace platform;

constexpr float kFeatureMetresBeyondView = 5;
constexpr int kShortestPauseMetres = 300;
constexpr int kLongestPauseMetres = 400;

void HighwayEnvironment::Describe(Schema& schema) {
    NormalGameplayEnvironment::Describe(schema);
    schema.Field("guardRail", guardRail);
    schema.Field("guardRailLengthMin", guardRailLengthMin);
    schema.Field("guardRailLengthMax", guardRailLengthMax);
}

void HighwayEnvironment::PlanFirstFeature(float metres) {
    // Must come before the planning, which adds to it: a leg begun at 1000 with 300 metres is due
    // at 1300.
    legStartMeter = GetDistanceCovered();
    PlanNextFeatureAfter(metres);
}

void HighwayEnvironment::PostponeFeature() {
    const int pause = Random::Range(kShortestPauseMetres, kLongestPauseMetres);
    // Counts from the distance covered, so the leg's start is not added.
    nextFeatureMeter = GetDistanceCovered() + static_cast<float>(pause);
}

float HighwayEnvironment::FeatureStartX() const {
    return View().Right() + kFeatureMetresBeyondView;
}

float HighwayEnvironment::BuildGuardRail(int lane) {
    const auto length = static_cast<float>(Random::Range(guardRailLengthMin, guardRailLengthMax));
    guardRail->Activate(FeatureStartX(), lane, length);
    return FeatureStartX() + length;
}

}  // namespace zarvo
