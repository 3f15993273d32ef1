#pragma once

#include "platform/core/per_game.h"
#include "storyrun/delivery/story_mode_params.h"

namespace zarvo {

// The controller of a delivery run.
class StoryModeGamePlay final {
public:
    using GameplayType = DeliveryType;

    // The kind of the next or current run; parcels until something chooses.
    static GameplayType CurrentGameplay() { return platform::PerGame<Choice>().type; }
    static void SetCurrentGameplay(GameplayType type) { platform::PerGame<Choice>().type = type; }

private:
    struct Choice {
        GameplayType type = GameplayType::KavexBox;
    };
};

}  // namespace zarvo
