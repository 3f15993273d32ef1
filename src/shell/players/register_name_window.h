#pragma once

#include <string>

#include "shell/windows/window_base.h"

namespace platform {
class Graphic;
class Text;
}  // namespace platform

namespace zarvo {

class PersianInputField;

// Asks for a new player's name and gender.
class RegisterNameWindow final : public WindowBase {
public:
    // Gets the name as typed, and whether the player is male.
    using Completion = platform::Callback<const std::string&, bool>;

    void Describe(platform::Schema& schema) override;

    void Activate(bool isRegister, bool hasCloseButton, Completion done);

private:
    void Activating() override;
    void OKButton_Click();
    void GenderButton_Click(bool male);

    platform::Ref<platform::Node> closeButton;
    platform::Ref<PersianInputField> nameField;
    platform::Ref<platform::Text> errorText;
    platform::Ref<platform::Node> editLayout;
    platform::Ref<platform::Node> registerLayout;
    platform::Ref<platform::Graphic> maleImage;
    platform::Ref<platform::Graphic> femaleImage;
    platform::Color selectedColor;
    platform::Color deselectedColor;

    bool isMale = true;
    Completion doneAction;
};

}  // namespace zarvo
