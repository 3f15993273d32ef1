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

private:
    void Activating() override;

    platform::Ref<platform::Text> nicknameText;
};

}  // namespace zarvo
