/*
 * Moves the rig's node sideways with the followed point, while zooms and moves act on the camera
 * itself. Following is a direct call; changes of zoom, place and following share run as routines
 * over several frames. Each of these three has its own task, and a new request cancels the one
 * before it.
 */
#include "ride/camera/camera_manager.h"

#include <algorithm>

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "ride/camera/camera_info.h"
#include "shell/helpers/math_helper.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(CameraManager);

namespace {

constexpr float kOffsetShareOfView = 0.25f;
constexpr float kZoomOutDelaySeconds = 0.2f;
constexpr float kZoomOutRiseMetres = 2;
constexpr float kStartHeightMetres = 6;

float Eased(float flow) {
    return MathHelper::GetEaseFlow(Clamp01(flow), NemoEaseMode::CubicInOut);
}

}  // namespace

void CameraManager::Describe(Schema& schema) {
    schema.Field("cameraInfo", cameraInfo);
}

void CameraManager::OnCreate() {
    defaultSize = cameraInfo->cam->Size();
    // The size counts as half the view's height, so this is the bottom edge: y 0 and size 5 give
    // -5.
    originalYMin = GetNode().LocalPosition().y - defaultSize;
    offset = {MathHelper::RoundToNearestPixel(UsualOffsetX()), 0, 0};
    lastTargetX = RigX();
}

float CameraManager::RigX() const {
    return GetNode().X();
}

float CameraManager::UsualOffsetX() const {
    return cameraInfo->CameraBounds().width * kOffsetShareOfView;
}

Vector3 CameraManager::SyncPosition(Vector3 playerPosition) {
    const float targetX = playerPosition.x + offset.x;
    // Without a share the rig goes straight to the target. With 0.5, a target going from 10 to 12
    // moves it by 1. Ground lost this way is not made up, even at a share of 1.
    const Vector3 step{moveKoefficent ? (targetX - lastTargetX) * *moveKoefficent : targetX - RigX(), 0, 0};
    lastTargetX = targetX;
    GetNode().Translate(step);
    return step;
}

void CameraManager::SetCameraKoefficent(float koefficent, float duration) {
    changingKoefficent.Cancel();
    changingKoefficent = StartRoutine(ChangeKoefficent(koefficent, duration));
}

Routine CameraManager::ChangeKoefficent(float target, float duration) {
    // A duration of 0 skips the loop, so nothing is divided by zero.
    for (float time = 0; time < duration; time += Time::Delta()) {
        SetMoveKoefficent(Lerp(1, target, time / duration));
        co_await NextStep{};
    }
    SetMoveKoefficent(target);
}

void CameraManager::Zoom(float size, float duration) {
    zooming.Cancel();
    zooming = StartRoutine(EaseZoom(defaultSize * size, duration));
}

Routine CameraManager::EaseZoom(float targetSize, float duration) {
    const float startSize = cameraInfo->cam->Size();
    for (float time = 0; time < duration; time += Time::Delta()) {
        cameraInfo->cam->SetSize(Lerp(startSize, targetSize, Eased(time / duration)));
        co_await NextStep{};
    }
    cameraInfo->cam->SetSize(targetSize);
}

void CameraManager::Move(Vector3 localPosition, float duration) {
    moving.Cancel();
    localPosition.z = cameraInfo->GetNode().LocalPosition().z;
    if (duration <= 0) return cameraInfo->GetNode().SetLocalPosition(localPosition);
    moving = StartRoutine(EaseMove(localPosition, duration));
}

Routine CameraManager::EaseMove(Vector3 target, float duration) {
    const Vector3 start = cameraInfo->GetNode().LocalPosition();
    for (float time = 0; time < duration;) {
        // Waiting before the step lets the last pass reach the full duration, so the easing ends
        // at 1.
        co_await NextStep{};
        time += Time::Delta();
        cameraInfo->GetNode().SetLocalPosition(AboveFloor(Lerp(start, target, Eased(time / duration))));
    }
}

// The view's bottom edge never sinks below that of the starting view.
Vector3 CameraManager::AboveFloor(Vector3 localPosition) const {
    // With the floor at -5, size 7 and the rig at y 0, the lowest y is 2. Worked out at each step,
    // as a zoom may be changing the size meanwhile.
    localPosition.y =
        std::max(localPosition.y, originalYMin + cameraInfo->cam->Size() - GetNode().Position().y);
    return localPosition;
}

void CameraManager::ZoomAfter(float delay, float zoom, float zoomTime, Vector3 move, float moveTime) {
    // Copies the arguments, since a delayed start uses them after this call has returned.
    const auto begin = [=, this] {
        Zoom(zoom, zoomTime);
        Move(move, moveTime);
    };
    if (delay > 0) {
        Invoke(delay, begin);
    } else {
        begin();
    }
}

void CameraManager::ZoomOut(float size, float duration) {
    ZoomAfter(kZoomOutDelaySeconds, size, duration, {0, kZoomOutRiseMetres * size, 0}, duration);
}

void CameraManager::SetStartPosition() {
    Move({0, kStartHeightMetres, 0}, 0);
}

}  // namespace zarvo
