#pragma once

#include "platform/core/component.h"

namespace platform {
class Text;
}

namespace zarvo {

// The current player's name in the main menu. It opens the users list.
class UserInfoBox final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;

    platform::Ref<platform::Text> usernameTextFA;
    platform::Ref<platform::Text> usernameTextEN;
};

}  // namespace zarvo
