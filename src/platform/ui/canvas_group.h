#pragma once

#include "platform/core/component.h"

namespace platform {

// Fades, and switches off, all the controls on and under its node at once.
class CanvasGroup final : public Component {
public:
    void Describe(Schema& schema) override;

    // The node's opacity.
    float Alpha() const;
    void SetAlpha(float alpha);

    // When false, the controls swallow touches without acting on them.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    // When false, touches pass through the controls to whatever lies beneath.
    bool BlocksTaps() const { return blocksTaps; }
    void SetBlocksTaps(bool value) { blocksTaps = value; }

private:
    bool interactable = true;
    bool blocksTaps = true;
};

}  // namespace platform
