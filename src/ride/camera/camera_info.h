#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Camera;
}  // namespace platform

namespace zarvo {

// Tells what the camera on its node sees.
class CameraInfo final : public platform::Component {
public:
    platform::Rect CameraBounds() const;

    platform::Ref<platform::Camera> cam;

private:
    void OnBuilt() override;
};

}  // namespace zarvo
