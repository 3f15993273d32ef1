/*
 * Looks up the camera on its own node when built, and passes on that camera's bounds when asked.
 */
#include "ride/camera/camera_info.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/render/camera.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(CameraInfo);

void CameraInfo::OnBuilt() {
    cam = GetNode().Get<Camera>();
}

Rect CameraInfo::CameraBounds() const {
    return cam->Bounds();
}

}  // namespace zarvo
