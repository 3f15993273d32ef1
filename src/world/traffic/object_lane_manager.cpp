/*
 * Slides an object's node across to another lane while its x is left to whoever drives it.
 * ChangeLane records the start, and Update turns the elapsed time, slowed by the brake, into a
 * flow from which Place blends position and scale. Part of the way through, the object is handed
 * to the new lane.
 */
#include "world/traffic/object_lane_manager.h"

#include <cmath>
#include <utility>

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "world/environment.h"
#include "world/environment_object.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(ObjectLaneManager);

constexpr float kFlowAtWhichLaneSwitches = 0.3f;

void ObjectLaneManager::Describe(Schema& schema) {
    schema.Field("laneChangeDuration", laneChangeDuration);
}

void ObjectLaneManager::OnBuilt() {
    car = GetNode().Get<EnvironmentObject>();
}

void ObjectLaneManager::ChangeLane(int fromLane, int toLane) {
    // Flow divides by the duration, so a change without one must not reach Update.
    if (laneChangeDuration <= 0) return ChangeLaneImmediately(toLane);
    prevLane = fromLane;
    currentLane = toLane;
    time = 0;
    startPosition = GetNode().LocalPosition();
    isChangingLane = true;
    laneChanged = false;
}

void ObjectLaneManager::ChangeLaneImmediately(int lane) {
    currentLane = lane;
    laneChanged = true;
    car->SetLane(lane);
    Place(1);
}

void ObjectLaneManager::Update() {
    if (!isChangingLane) return;
    time += Time::Delta() * (1 - brake);
    const float flow = Flow();
    // The exchange lets SetLane run once per change: with 0.5 s, just after 0.15 s.
    if (flow > kFlowAtWhichLaneSwitches && !std::exchange(laneChanged, true)) car->SetLane(currentLane);
    Place(flow);
    isChangingLane = flow < 1;
}

void ObjectLaneManager::Place(float flow) {
    Node& node = GetNode();
    const LaneSpecification& target = Environment::Instance->lanes.at(currentLane);
    const Vector3 position = Lerp(startPosition, Vector3{0, target.y, target.z} + car->positionOffset, flow);
    const float scale = Lerp(Environment::Instance->lanes.at(prevLane).scale, target.scale, flow);
    node.SetLocalPosition({node.LocalPosition().x, position.y, position.z});
    // The sign carries the facing, which a plain scale would lose.
    node.SetLocalScale({std::copysign(scale, node.LocalScale().x), scale});
}

}  // namespace zarvo
