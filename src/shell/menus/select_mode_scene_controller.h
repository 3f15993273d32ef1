#pragma once

#include "platform/core/node.h"
#include "shell/scenes/scene_base.h"

namespace zarvo {

// The first menu: its buttons choose the game mode and lead on to the main menu. Opened from the main menu,
// it also has a way back there that keeps the mode as it was.
class SelectModeSceneController final : public SceneBase {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;

    platform::Ref<platform::Node> backButton;
};

}  // namespace zarvo
