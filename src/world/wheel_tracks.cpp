/*
 * Lays skid marks by moving a fixed set of nodes round in turn, so that the oldest mark is taken
 * up again once all are in use.
 */
#include "world/wheel_tracks.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "shell/helpers/math_helper.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(WheelTracks);

namespace {

constexpr float kSpacingMetres = 0.35f;
constexpr float kSameSkidWithinMetres = 1;
constexpr Vector3 kMarkOffset{-0.4f, -0.3f, 0.1f};

}  // namespace

void WheelTracks::Describe(Schema& schema) {
    schema.Field("template", markTemplate);
    schema.Field("count", count);
}

void WheelTracks::Start() {
    for (int i = 0; i < count; ++i) {
        tracks.push_back(&markTemplate.Instantiate(&GetNode()));
        tracks.back()->Hide();
    }
}

void WheelTracks::SetUp(Vector3 position, float z) {
    const float distance = (position.XY() - lastPosition.XY()).Length();
    // An empty ring must stop here, before the modulo by its size.
    if (distance <= kSpacingMetres || tracks.empty()) return;
    index = (index + 1) % tracks.size();
    Node& mark = *tracks[index];
    // A mark 0.6 m on is turned along the line from the last one; from 1 m it starts a new skid
    // and keeps its old rotation.
    if (distance < kSameSkidWithinMetres)
        mark.SetLocalRotation(MathHelper::GetDegrees(position, lastPosition));
    lastPosition = {position.x, position.y, z};
    mark.SetLocalPosition(lastPosition + kMarkOffset);
    mark.Show();
}

}  // namespace zarvo
