#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Animator;
}  // namespace platform

namespace zarvo {

// The courier's figure in the walk-around scene.
class CharacterBase final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Spawn(platform::Vector3 position);
    void SetParent(platform::Node& parent);

    platform::Ref<platform::Animator> MyAnimator;
    float StepValue = 1;  // metres a second
};

}  // namespace zarvo
