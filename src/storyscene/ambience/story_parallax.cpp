#include "storyscene/ambience/story_parallax.h"

#include "platform/content/schema.h"
#include "platform/render/camera.h"

namespace zarvo {
namespace {

// From farther off the camera is in another place, where this layer must not show.
constexpr float kReachMetres = 30;

}  // namespace

REGISTER_COMPONENT(Story_Parallax);

void Story_Parallax::Describe(platform::Schema& schema) {
    schema.Field("follow", follow);
}

void Story_Parallax::OnCreate() {
    restX = GetNode().LocalPosition().x;
}

void Story_Parallax::LateUpdate() {
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) return;
    const float fromMiddle = camera->GetNode().X() - GetNode().Parent()->X();
    GetNode().SetLocalX(restX + std::clamp(fromMiddle, -kReachMetres, kReachMetres) * follow);
}

}  // namespace zarvo
