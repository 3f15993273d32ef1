/*
 * Moves and scales the rider's node between lanes over laneChangeDuration. ChangeLane records
 * where the change starts, and Update then places the node from the elapsed share of time, the
 * Flow(). StopAt only has effect during a running change, because the next ChangeLane clears it.
 */
#include "ride/riders/hero_lane_manager.h"

#include <cmath>

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "world/environment.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(HeroLaneManager);

namespace {

constexpr float kScaleTolerance = 0.1f;

float ScaleOf(int lane) {
    return Environment::Instance->lanes.at(lane).scale;
}

}  // namespace

void HeroLaneManager::Describe(Schema& schema) {
    schema.Field("moveCurve", moveCurve);
    schema.Field("scaleCurve", scaleCurve);
    schema.Field("scaleCurveDown", scaleCurveDown);
    schema.Field("laneChangeDuration", laneChangeDuration);
    schema.Field("correctionDuration", correctionDuration);
    schema.Field("positionOffset", positionOffset);
}

Vector3 HeroLaneManager::PositionIn(int lane) const {
    const LaneSpecification& place = Environment::Instance->lanes.at(lane);
    return {0, place.y + positionOffset.y, place.z + positionOffset.z};
}

void HeroLaneManager::ChangeLaneImmediately(int lane) {
    GetNode().SetLocalPosition(PositionIn(lane));
    GetNode().SetLocalScale({ScaleOf(lane), ScaleOf(lane)});
}

void HeroLaneManager::ChangeLane(int fromLane, int toLane) {
    // Also keeps Flow() from dividing by zero.
    if (laneChangeDuration <= 0) return ChangeLaneImmediately(toLane);
    prevLane = fromLane;
    currentLane = toLane;
    time = 0;
    startPosition = GetNode().LocalPosition();
    const float actualScale = GetNode().LocalScale().y;
    startActualScale.reset();
    // Set only when a change begins well off the lane's own scale, as when it interrupts another.
    if (std::abs(actualScale - ScaleOf(prevLane)) > kScaleTolerance) startActualScale = actualScale;
    stopPercent.reset();
    isChangingLane = true;
}

void HeroLaneManager::Update() {
    if (!isChangingLane) return;
    time += Time::Delta();
    const float flow = Flow();
    // Decided before the node is placed, so the frame that passes the limit still moves it: with a
    // limit of 0.5 and flows of 0.48 and 0.56, it freezes at 0.56.
    isChangingLane = flow < stopPercent.value_or(1);
    if (flow >= 1) return ChangeLaneImmediately(currentLane);

    const float way = moveCurve.Evaluate(flow);
    GetNode().SetLocalPosition(Lerp(startPosition, PositionIn(currentLane), way));

    const float startScale = ScaleOf(prevLane);
    const float targetScale = ScaleOf(currentLane);
    const bool isCorrecting = startActualScale && time < correctionDuration;
    // Eases an odd starting scale back: from 1.2 towards 1.0 with a correctionDuration of 0.1, it
    // is 1.1 after 0.05 s.
    const float from =
        isCorrecting ? Lerp(*startActualScale, startScale, time / correctionDuration) : startScale;
    const float stretch = (currentLane < prevLane ? scaleCurve : scaleCurveDown).Evaluate(flow);
    // Width follows the move curve and height its own curve, which gives the squash and stretch.
    GetNode().SetLocalScale({Lerp(from, targetScale, way), startScale + (targetScale - from) * stretch});
}

}  // namespace zarvo
