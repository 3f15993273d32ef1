/*
 * Shifts scenery against its target's movement, after the frame's updates. PerspectiveObj adds up
 * steps from wherever it is, while PerspectiveObj_Fix works out its place afresh from startX, so
 * clamping leaves no lasting error. PerspectiveObj_FixLocal swaps X and SetX, through which Start
 * and Place go, for local ones.
 */
#include "world/scenery/perspective_obj.h"

#include <algorithm>
#include <cmath>

#include "platform/content/schema.h"
#include "platform/core/node.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(PerspectiveObj);
REGISTER_COMPONENT(PerspectiveObj_Fix);
REGISTER_COMPONENT(PerspectiveObj_FixLocal);

constexpr float kLeastMoveMetres = 0.005f;

void PerspectiveObj::Describe(Schema& schema) {
    schema.Field("Target", Target);
    schema.Field("Ratio", Ratio);
}

void PerspectiveObj::Start() {
    lastX = Target->X();
}

void PerspectiveObj::LateUpdate() {
    const float moved = lastX - Target->X();
    // lastX is left as it was here, so slow movement adds up until it passes the threshold instead
    // of being lost.
    if (std::abs(moved) <= kLeastMoveMetres) return;
    GetNode().Translate({moved * Ratio, 0, 0});
    lastX = Target->X();
}

void PerspectiveObj_Fix::Describe(Schema& schema) {
    schema.Field("Target", Target);
    schema.Field("Ratio", Ratio);
    schema.Field("MinX", MinX);
    schema.Field("MaxX", MaxX);
}

void PerspectiveObj_Fix::Start() {
    startX = X();
    Place();
}

void PerspectiveObj_Fix::LateUpdate() {
    if (std::abs(Target->X()) > kLeastMoveMetres) Place();
}

void PerspectiveObj_Fix::Place() {
    // With startX 10, the target at 4 and Ratio 0.5 this gives 10 + 6 * 0.5 = 13 before clamping.
    // MinX must not exceed MaxX.
    SetX(std::clamp(startX + (startX - Target->X()) * Ratio, MinX, MaxX));
}

float PerspectiveObj_Fix::X() const {
    return GetNode().X();
}

void PerspectiveObj_Fix::SetX(float x) {
    GetNode().SetX(x);
}

float PerspectiveObj_FixLocal::X() const {
    return GetNode().LocalPosition().x;
}

void PerspectiveObj_FixLocal::SetX(float x) {
    GetNode().SetLocalX(x);
}

}  // namespace zarvo
