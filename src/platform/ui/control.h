#pragma once

#include "platform/ui/pointer_handler.h"

namespace platform {

// A widget that can be switched off.
class Control : public PointerHandler {
public:
    void Describe(Schema& schema) override;

    bool IsInteractable() const final { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

private:
    bool interactable = true;
};

}  // namespace platform
