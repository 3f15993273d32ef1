/*
 * Opens and closes a window around its node, with a hook before and after each change. Closing
 * either hides the node at once or plays the `close` clip with the controls switched off.
 */
#include "shell/windows/window_base.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/ui/canvas_group.h"

namespace zarvo {

REGISTER_COMPONENT(WindowBase);

void WindowBase::Describe(platform::Schema& schema) {
    schema.Action("Activate", [this] { Activate(); });
    schema.Action("Deactivate", [this] { Deactivate(); });
    schema.Action("CloseButton_Click", [this] { CloseButton_Click(); });
}

void WindowBase::Activate() {
    // Reopened during its closing clip, the node is still shown, so it is hidden first for Show to
    // bring it in anew.
    if (isEasingOut) GetNode().Hide();
    SetEasingOut(false);
    Activating();
    GetNode().Show();
    Activated();
}

void WindowBase::Deactivate() {
    Deactivating();
    EaseOut();
    Deactivated();
}

void WindowBase::EaseOut() {
    if (isEasingOut) return;
    auto* animator = GetNode().Get<platform::Animator>();
    const bool isInSight = GetNode().IsShownInTree() && GetNode().Get<platform::CanvasGroup>();
    if (!isInSight || !animator || !animator->HasClip("close")) return GetNode().Hide();
    SetEasingOut(true);
    animator->Play("close");
}

void WindowBase::SetEasingOut(bool value) {
    // Stopping at an unchanged value keeps windows without a CanvasGroup away from Require: only
    // EaseOut sets true, after finding one.
    if (std::exchange(isEasingOut, value) == value) return;
    auto& controls = GetNode().Require<platform::CanvasGroup>();
    controls.SetBlocksTaps(!value);
    controls.SetInteractable(!value);
}

}  // namespace zarvo
