/*
 * Switches a toggle, its two looks and the rest of its group together. SetOn ignores a value that
 * is already set, lets SetOnSilently do the work and then reports.
 */
#include "platform/ui/toggle.h"

#include "platform/content/component_types.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"

namespace platform {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Schema& schema) {
    schema.Field("allowNone", allowNone);
}

void Toggle::Describe(Schema& schema) {
    Button::Describe(schema);
    schema.Field("isOn", isOn);
    schema.Field("onLook", onLook);
    schema.Field("offLook", offLook);
    schema.Field("onValueChanged", onValueChanged);
    schema.Action("SetOn", [this](bool on) { SetOn(on); });
}

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    SetOnSilently(on);
    onValueChanged();
    OnValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    isOn = on;
    if (onLook) onLook->SetShown(on);
    if (offLook) offLook->SetShown(!on);

    const auto* group = GetNode().GetInParents<ToggleGroup>();
    // Switching off ends here, so the SetOn(false) calls below do not come back round to this
    // toggle.
    if (!on || !group) return;
    for (const Ref<Toggle>& other : group->GetNode().GetAllInChildren<Toggle>()) {
        // Toggles under a nearer, nested group are left alone. The others do report their change,
        // even when this one is switched silently, and before its own report.
        if (other != this && other->GetNode().GetInParents<ToggleGroup>() == group) other->SetOn(false);
    }
}

void Toggle::Click() {
    const auto* group = GetNode().GetInParents<ToggleGroup>();
    // In a group that must keep one on, a tap on the lit toggle asks for on again, which SetOn
    // ignores.
    SetOn(!isOn || (group && !group->AllowsNone()));
    Button::Click();
}

}  // namespace platform
