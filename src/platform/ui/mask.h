#pragma once

#include "platform/core/component.h"

namespace platform {

// Cuts everything under its node off at the edges of the node's Box.
class Mask final : public Component {
private:
    void OnBuilt() override;
    void Draw(Pen& pen) override;
};

}  // namespace platform
