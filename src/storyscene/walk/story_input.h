#pragma once

#include "platform/core/component.h"

namespace platform {
class Animator;
}  // namespace platform

namespace zarvo {

// The two walking buttons, and the arrow keys that stand in for them.
class Story_Input final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Hide() { SetHidden(true); }
    void Show() { SetHidden(false); }
    bool canMove() const;

    void OnClickLeft_Down();
    void OnClickLeft_Up();
    void OnClickRight_Down();
    void OnClickRight_Up();

private:
    void Update() override;
    void SetHidden(bool isHidden);

    platform::Ref<platform::Animator> ControlsAnimator;
    bool IsHide = false;
};

}  // namespace zarvo
