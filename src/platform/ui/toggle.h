#pragma once

#include "platform/ui/button.h"

namespace platform {

// Lets only one of the toggles under its node be on.
class ToggleGroup final : public Component {
public:
    void Describe(Schema& schema) override;

    // Whether a tap may switch off the one that is on.
    bool AllowsNone() const { return allowNone; }

private:
    bool allowNone = false;
};

// A button that stays on or off.
class Toggle final : public Button {
public:
    void Describe(Schema& schema) override;

    bool IsOn() const { return isOn; }
    // Reports a change as a tap does.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Event<bool> OnValueChanged;

private:
    void OnBuilt() override { SetOnSilently(isOn); }
    void Click() override;

    bool isOn = false;
    Ref<Node> onLook;
    Ref<Node> offLook;
    CallList onValueChanged;
};

}  // namespace platform
