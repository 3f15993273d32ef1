#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace zarvo {

class CameraInfo;

// The rig that carries the camera along with the rider. The camera can zoom and move within it.
class CameraManager final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // Follows the point, and gives how far the rig moved.
    platform::Vector3 SyncPosition(platform::Vector3 playerPosition);
    float RigX() const;

    // From the followed point to the rig.
    platform::Vector3 Offset() const { return offset; }
    void SetOffsetX(float x) { offset.x = x; }
    float UsualOffsetX() const;

    // The rig takes only this share of the rider's steps; 0 lets him leave the screen.
    void SetMoveKoefficent(float k) { moveKoefficent = k; }
    void SetCameraKoefficent(float koefficent, float duration);

    // `size` is a factor of the starting size.
    void Zoom(float size, float duration);
    void Move(platform::Vector3 localPosition, float duration);
    void ZoomAfter(float delay, float zoom, float zoomTime, platform::Vector3 move, float moveTime);
    void ZoomBackToDefault(float delay, float duration) { ZoomAfter(delay, 1, duration, {}, duration); }
    void ZoomOut(float size, float duration);
    void SetStartPosition();

    platform::Ref<CameraInfo> cameraInfo;

private:
    void OnCreate() override;
    platform::Routine ChangeKoefficent(float target, float duration);
    platform::Routine EaseZoom(float targetSize, float duration);
    platform::Routine EaseMove(platform::Vector3 target, float duration);
    platform::Vector3 AboveFloor(platform::Vector3 localPosition) const;

    platform::Vector3 offset;
    float lastTargetX = 0;
    std::optional<float> moveKoefficent;
    float defaultSize = 0;
    float originalYMin = 0;
    platform::Task changingKoefficent;
    platform::Task zooming;
    platform::Task moving;
};

}  // namespace zarvo
