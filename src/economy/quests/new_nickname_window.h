#pragma once

#include "shell/windows/window_base.h"

namespace platform {
class Text;
}

namespace zarvo {

// Announces the title that the player is about to receive.
class NewNicknameWindow final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    // Opens on the title of that level.
    void Announce(int level);

private:
    void Activating() override;

    platform::Ref<platform::Text> nicknameText;
    int announcedLevel = -1;  // none: the current player's next one
};

}  // namespace zarvo
