#pragma once

#include "platform/core/event.h"
#include "shell/windows/window_base.h"

namespace zarvo {

// Explains the balance needle, at a player's first stunt move.
class MoveBalanceTutorial final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    platform::Event<> OnDone;
};

}  // namespace zarvo
