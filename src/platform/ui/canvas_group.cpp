/*
 * Offers the two switches to content both as starting values and as actions, and keeps alpha as
 * the node's own opacity, so that there is no second copy to fall out of step.
 */
#include "platform/ui/canvas_group.h"

#include "platform/content/component_types.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"

namespace platform {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Schema& schema) {
    schema.Field("interactable", interactable);
    schema.Field("blocksTaps", blocksTaps);
    schema.Action("SetInteractable", [this](bool value) { SetInteractable(value); });
    schema.Action("SetBlocksTaps", [this](bool value) { SetBlocksTaps(value); });
}

float CanvasGroup::Alpha() const {
    return GetNode().Opacity();
}

void CanvasGroup::SetAlpha(float alpha) {
    GetNode().SetOpacity(alpha);
}

}  // namespace platform
