/*
 * Places an object on a lane, tests its contact span and takes it away once it is out of view.
 * Both forms of Activate run Activating, Fish::Activate and Activated in that order, which gives
 * subclasses a hook on either side of the base activation. Placing reads the lane table through
 * Environment::Instance, which must exist by then.
 */
#include "world/environment_object.h"

#include <utility>

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "shell/helpers/fish.h"
#include "shell/helpers/math_helper.h"
#include "world/environment.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(EnvironmentObject);

void EnvironmentObject::Describe(Schema& schema) {
    schema.Field("leftX", leftX);
    schema.Field("rightX", rightX);
    schema.Field("positionOffset", positionOffset);
    schema.Field("lane", lane);
    schema.Field("deactivateBehindMargin", deactivateBehindMargin);
    schema.Field("deactivateFrontMargin", deactivateFrontMargin);
}

void EnvironmentObject::Activate() {
    Activating();
    Fish::Activate();
    Activated();
}

// The lane is stored first so that Activating already sees it, but X() still gives the old
// position in that hook.
void EnvironmentObject::Activate(float positionX, int newLane) {
    lane = newLane;
    Activating();
    PlaceAt(positionX, newLane);
    Fish::Activate();
    Activated();
}

void EnvironmentObject::Deactivate() {
    Deactivating();
    Fish::Deactivate();
}

void EnvironmentObject::PlaceAt(float positionX, int newLane) {
    lane = newLane;
    const LaneSpecification& place = Environment::Instance->lanes.at(lane);
    SetPosition({positionX, place.y, place.z}, place.scale);
}

// The node's own scale is remembered at the first placement, so factors don't pile up: placing
// twice at 0.8 gives 0.8, not 0.64.
void EnvironmentObject::SetPosition(Vector3 position, float scale) {
    if (!defaultScale) defaultScale = GetNode().LocalScale();
    GetNode().SetLocalScale(*defaultScale * scale);
    GetNode().SetPosition(position + positionOffset);
}

void EnvironmentObject::Mirror() {
    GetNode().SetLocalScale(GetNode().LocalScale() * Vector2{-1, 1});
}

float EnvironmentObject::X() const {
    return GetNode().X();
}

float EnvironmentObject::LeftX() const {
    return leftX * GetNode().LocalScale().x;
}

float EnvironmentObject::RightX() const {
    return rightX * GetNode().LocalScale().x;
}

// The first test finds an object that reaches over the whole span; the other two find an end of
// the object inside it.
bool EnvironmentObject::IsInContactArea(int inLane, float startX, float endX) const {
    if (inLane != lane) return false;
    const float x = X();
    const float left = x + LeftX();
    const float right = x + RightX();
    return MathHelper::IsInRange(startX, left, right) || MathHelper::IsInRange(left, startX, endX) ||
           MathHelper::IsInRange(right, startX, endX);
}

// The flag is set before Interact runs, so a nested call does nothing. Activating clears it.
void EnvironmentObject::DoInteract() {
    if (!std::exchange(alreadyInteracted, true)) Interact();
}

void EnvironmentObject::HideWhenOffScreen() {
    if (!Environment::Instance) return;
    const bool isLeftBehind =
        deactivateBehindMargin > 0 && CheckForDeactivateFromBehind(deactivateBehindMargin);
    const bool isFarAhead = deactivateFrontMargin > 0 &&
                            Environment::Instance->View().Right() + deactivateFrontMargin < X() - leftX;
    if (isLeftBehind || isFarAhead) Deactivate();
}

// With the view's left edge at 50 and a margin of 3, an object at 46 whose rightX is 0.5 is
// behind, as 46.5 < 47.
bool EnvironmentObject::CheckForDeactivateFromBehind(float margin) const {
    return X() + rightX < Environment::Instance->View().Left() - margin;
}

void EnvironmentObject::MoveAt(float metresPerSecond) {
    GetNode().Translate({metresPerSecond * Time::Delta(), 0, 0});
}

}  // namespace zarvo
