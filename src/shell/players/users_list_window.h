#pragma once

#include <string>
#include <vector>

#include "platform/content/display_text.h"
#include "platform/content/template.h"
#include "platform/render/picture.h"
#include "shell/windows/window_base.h"

namespace zarvo {

class UserButton;

// Lists the players of this device, to switch to one of them or to add another.
class UsersListWindow final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Activating() override;
    void AddButton();
    void button_OnClick(const std::string& username);
    void NewUser_Click();

    platform::Ref<platform::Node> contentTransform;  // a column that grows with its rows
    platform::Template buttonTemplate;
    platform::DisplayText currentString;
    platform::Picture selected;
    platform::Picture unselected;

    std::vector<platform::Ref<UserButton>> buttons;
};

}  // namespace zarvo
