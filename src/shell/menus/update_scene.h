#pragma once

#include <vector>

#include "platform/content/display_text.h"
#include "shell/scenes/scene_base.h"

namespace platform {
class Text;
}

namespace zarvo {

// Where a faulty version of the game ends up: one of the cast asks the player to update it.
class UpdateScene final : public SceneBase {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    static void UpdateButton_Click();

    std::vector<platform::Ref<platform::Node>> characters;
    platform::Ref<platform::Text> text;
    platform::DisplayText faultyVersionText;
};

}  // namespace zarvo
