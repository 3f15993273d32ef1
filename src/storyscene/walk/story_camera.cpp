/*
 * Moves the camera a little towards its target and zoom each frame, or all the way at once with
 * FixPos. Both aim at Goal, which adds the profile's offset to the target's position and has
 * CheckPos keep the view inside the place.
 */
#include "storyscene/walk/story_camera.h"

#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "storyscene/walk/story_env_manager.h"

namespace zarvo {

REGISTER_COMPONENT(Story_Camera);

void Story_Camera::Profile::Describe(platform::Schema& schema) {
    schema.Field("Offset", Offset);
    schema.Field("Zoom", Zoom);
}

void Story_Camera::Describe(platform::Schema& schema) {
    schema.Field("SkyPos", SkyPos);
    schema.Field("MyCamera", MyCamera);
    schema.Field("FollowSpeed", FollowSpeed);
    schema.Field("ZoomSpeed", ZoomSpeed);
    schema.Field("Profiles", Profiles);
    schema.Field("CurrentProfile", CurrentProfile);
    schema.Action("Switch", [this] { Switch(); });
    schema.Action("ChangePorfile", [this] { ChangePorfile(); });
    schema.Action("SetTarget", [this](Target target) { SetTarget(target); });
}

void Story_Camera::FixPos() {
    // The size comes first because Goal measures the view's half width, which changes with it.
    MyCamera->SetSize(GetCurrentProfile().Zoom);
    MyCamera->GetNode().SetPosition(Goal());
}

void Story_Camera::Update() {
    // Until CharacterPos is set from outside the camera stays still, even with the sky as its
    // target.
    if (!CharacterPos) return;
    platform::Node& view = MyCamera->GetNode();
    // Covers a share of the remaining distance: at speed 1, a frame of 0.02 seconds closes 2
    // percent, so the glide slows as it nears.
    view.SetPosition(platform::Lerp(view.Position(), Goal(), FollowSpeed * platform::Time::Delta()));
    MyCamera->SetSize(
        platform::Lerp(MyCamera->Size(), GetCurrentProfile().Zoom, ZoomSpeed * platform::Time::Delta()));
}

platform::Vector3 Story_Camera::Goal() const {
    return CheckPos(GetTarget().Position() + GetCurrentProfile().Offset);
}

platform::Vector3 Story_Camera::CheckPos(platform::Vector3 position) const {
    const Story_Env& limits = Story_EnvManager::Instance->GetEnv();
    // Measured each time, because the window can be resized. In a place narrower than the view the left end
    // wins.
    const float halfWidth = MyCamera->HalfWidth();
    // With limits 0 and 20 and a half width of 5, x = 18 becomes 15. With limits 0 and 6, the
    // inner step gives at most 1 and the outer one raises it to 5.
    position.x = std::max(std::min(position.x, limits.RightLimit - halfWidth), limits.LeftLimit + halfWidth);
    return position;
}

bool Story_Camera::IsInCamera(platform::Vector3 point) const {
    return MyCamera->Bounds().Contains(point.XY());
}

}  // namespace zarvo
