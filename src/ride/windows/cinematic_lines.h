#pragma once

#include "platform/core/component.h"

namespace platform {
class Animator;
}  // namespace platform

namespace zarvo {

// The black bars that frame a scripted moment of a run.
class CinematicLines final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void ComeIn();
    void GoOut();
    void Deactivate();

private:
    platform::Ref<platform::Animator> myAnimator;
};

}  // namespace zarvo
