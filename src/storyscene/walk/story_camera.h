#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Camera;
}  // namespace platform

namespace zarvo {

// Follows the courier, or looks at the sky, without showing what lies beyond the ends of the place.
class Story_Camera final : public platform::Component {
public:
    enum class Target { Sky, Character };

    struct Profile {
        void Describe(platform::Schema& schema);

        platform::Vector3 Offset;
        float Zoom = 5;  // half the view's height, in metres
    };

    void Describe(platform::Schema& schema) override;

    // At the scene's start.
    void Init() { FixPos(); }
    // Jumps to where it would otherwise glide.
    void FixPos();
    platform::Vector3 CheckPos(platform::Vector3 position) const;
    bool IsInCamera(platform::Vector3 point) const;

    platform::Node& GetTarget() const { return currentTarget == Target::Sky ? *SkyPos : *CharacterPos; }
    void SetTarget(Target target) { currentTarget = target; }
    void Switch() { SetTarget(currentTarget == Target::Sky ? Target::Character : Target::Sky); }
    const Profile& GetCurrentProfile() const { return Profiles.at(CurrentProfile); }
    void ChangePorfile() { CurrentProfile = (CurrentProfile + 1) % static_cast<int>(Profiles.size()); }

    platform::Ref<platform::Node> CharacterPos;

private:
    void Update() override;
    platform::Vector3 Goal() const;

    platform::Ref<platform::Node> SkyPos;
    platform::Ref<platform::Camera> MyCamera;
    float FollowSpeed = 1;
    float ZoomSpeed = 1;
    std::vector<Profile> Profiles;
    int CurrentProfile = 0;
    Target currentTarget = Target::Character;
};

}  // namespace zarvo
