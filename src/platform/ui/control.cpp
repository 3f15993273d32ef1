/*
 * Lets content set the interactable flag at the start and change it later through an action.
 */
#include "platform/ui/control.h"

#include "platform/content/schema.h"

namespace platform {

void Control::Describe(Schema& schema) {
    schema.Field("interactable", interactable);
    schema.Action("SetInteractable", [this](bool value) { SetInteractable(value); });
}

}  // namespace platform
