#pragma once

#include <optional>

#include "platform/core/component.h"

namespace zarvo {

// Tells the player that progress can't be saved on this device, while the game plays on and keeps trying.
// It says so once for each spell of failures, and then again only after a quiet spell, so that a disk on
// the edge of full does not nag.
class SavingNotice final : public platform::Component {
private:
    void Update() override;
    // The message takes the screen, so it waits while the player rides.
    static bool IsAGoodMoment();

    bool isThisFailureTold = false;
    std::optional<float> toldAt;
};

}  // namespace zarvo
