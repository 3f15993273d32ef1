#pragma once

#include "shell/scenes/scene_base.h"

namespace zarvo {

// The first menu: its buttons choose the game mode and lead on to the main menu.
class SelectModeSceneController final : public SceneBase {
public:
    void Describe(platform::Schema& schema) override;
};

}  // namespace zarvo
