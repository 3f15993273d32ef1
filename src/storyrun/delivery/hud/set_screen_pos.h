#pragma once

#include "platform/core/component.h"

namespace zarvo {

// Keeps a piece of the HUD, anchored in the canvas's middle, over the rider's head.
class SetScreenPos final : public platform::Component {
private:
    void LateUpdate() override;
};

}  // namespace zarvo
