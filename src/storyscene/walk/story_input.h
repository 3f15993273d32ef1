#pragma once

#include "platform/core/component.h"

namespace platform {
class Animator;
}  // namespace platform

namespace zarvo {

// The two walking buttons. The arrow keys press them as a finger would, so a key does nothing while a button
// is covered by a page or a film.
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
    void SetHidden(bool isHidden);

    platform::Ref<platform::Animator> ControlsAnimator;
    bool IsHide = false;
};

}  // namespace zarvo
