/*
 * Triggers the button animators when scrolling ends with the content still in motion. Update
 * records the vertical step of each frame, and MoveEnded judges by the latest one.
 */
#include "economy/store/lists/categories_panel.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"

namespace zarvo {

REGISTER_COMPONENT(CategoriesPanel);

void CategoriesPanel::Describe(platform::Schema& schema) {
    schema.Field("buttonAnimators", buttonAnimators);
    schema.Field("contentTransform", contentTransform);
    schema.Field("waitBetween", waitBetween);
    schema.Action("MoveEnded", [this] { MoveEnded(); });
    schema.Action("DragEnded", [this] { DragEnded(); });
}

void CategoriesPanel::Update() {
    const float y = contentTransform->LocalPosition().y;
    move = y - std::exchange(lastY, y);
}

void CategoriesPanel::MoveEnded() {
    // Both directions count: a step from 10 to 8.5 passes, one from 10 to 9.5 does not.
    if (std::abs(move) >= 1) AnimateButtons();
}

void CategoriesPanel::AnimateButtons() {
    // A refused call leaves the stored time alone, so it does not lengthen the wait.
    if (platform::Time::Now() - lastAnimateButtonsTime < waitBetween) return;
    lastAnimateButtonsTime = platform::Time::Now();
    for (const auto& animator : buttonAnimators) animator->SetTrigger("move");
}

}  // namespace zarvo
