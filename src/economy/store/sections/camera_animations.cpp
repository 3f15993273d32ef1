/*
 * Moves and zooms a camera over time. ZoomTo and MoveTo either set the camera at once or record a
 * glide, and Update advances the two glides independently until each has used up its duration.
 */
#include "economy/store/sections/camera_animations.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"

namespace zarvo {

REGISTER_COMPONENT(CameraAnimations);

void CameraState::Describe(platform::Schema& schema) {
    schema.Field("position", position);
    schema.Field("size", size);
}

void CameraAnimations::Describe(platform::Schema& schema) {
    schema.Field("camera", camera);
    schema.Field("defaultDuration", defaultDuration);
}

void CameraAnimations::ZoomTo(float size, float duration) {
    // The default is filled in before the test for 0, so a defaultDuration of 0 makes such calls
    // jump too.
    if (duration < 0) duration = defaultDuration;
    if (duration == 0) return camera->SetSize(size);
    // A new glide starts from the camera's present size with its time at 0, so it can replace a
    // running one without a leap.
    zoom = {camera->Size(), size, duration};
}

void CameraAnimations::MoveTo(platform::Vector3 position, float duration) {
    if (duration < 0) duration = defaultDuration;
    if (duration == 0) return camera->GetNode().SetLocalPosition(position);
    const platform::Vector3 start = camera->GetNode().LocalPosition();
    // The depth comes from the start: from z -10, a target of (3, 2, 0) becomes (3, 2, -10).
    move = {start, {position.x, position.y, start.z}, duration};
}

void CameraAnimations::MoveAndZoomTo(platform::Vector3 position, float size, float duration) {
    MoveTo(position, duration);
    ZoomTo(size, duration);
}

void CameraAnimations::Update() {
    if (zoom.IsRunning()) camera->SetSize(zoom.Advance(platform::Time::Delta()));
    if (move.IsRunning()) camera->GetNode().SetLocalPosition(move.Advance(platform::Time::Delta()));
}

}  // namespace zarvo
