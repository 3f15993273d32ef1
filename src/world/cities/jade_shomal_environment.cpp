/*
 * Alternates open road with tunnels and scenic rails, one decision at a time. BuildRoadside
 * activates a feature and plans the next decision past its end, while the tunnel's active state
 * steers both the checks in Update and the lanes open to a change.
 */
#include "world/cities/jade_shomal_environment.h"

#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "world/cities/guard_rail.h"
#include "world/cities/tunnel.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(JadeShomalEnvironment);

constexpr int kTopTunnelLane = 1;
constexpr int kBottomTunnelLane = 2;
constexpr float kFirstDecisionMetres = 200;
constexpr float kTunnelChance = 0.3f;
constexpr float kRailChance = 0.3f;
constexpr float kFreeMetresAfterFeature = 300;

void JadeShomalEnvironment::Describe(Schema& schema) {
    HighwayEnvironment::Describe(schema);
    schema.Field("tunnel", tunnel);
    schema.Field("tunnelLengthMin", tunnelLengthMin);
    schema.Field("tunnelLengthMax", tunnelLengthMax);
}

bool JadeShomalEnvironment::CanChangeLaneTo(int lane, float startX, float endX) const {
    // The middle lanes stay open even beside a tunnel; the others are refused while either end of
    // the given stretch lies within an active one.
    if (lane == kTopTunnelLane || lane == kBottomTunnelLane) return true;
    return !tunnel->IsActive() || !tunnel->IsInContactArea(startX, endX);
}

void JadeShomalEnvironment::InitializeEnvironment() {
    HighwayEnvironment::InitializeEnvironment();
    PlanFirstFeature(kFirstDecisionMetres);
    guardRail->Deactivate();
    tunnel->Deactivate();
}

void JadeShomalEnvironment::Update() {
    if (!tunnel->IsActive()) {
        CheckForObstacles();
        CheckForPeople();
        CheckForMove();
    }
    CheckForCars();
    CheckForCoins();
    // Comes last, so a tunnel built here holds back the checks above only from the next Update.
    if (IsFeatureDue()) BuildRoadside();
}

void JadeShomalEnvironment::BuildRoadside() {
    const float draw = Random::Value();
    if (draw < kTunnelChance) {
        const auto length = static_cast<float>(Random::Range(tunnelLengthMin, tunnelLengthMax));
        tunnel->Activate(FeatureStartX(), length);
        PlanNextFeatureAfter(FeatureStartX() + length + kFreeMetresAfterFeature);
    } else if (draw < kTunnelChance + kRailChance) {
        PlanNextFeatureAfter(BuildGuardRail(GuardRail::kNoLane) + kFreeMetresAfterFeature);
    } else {
        PostponeFeature();
    }
}

}  // namespace zarvo
