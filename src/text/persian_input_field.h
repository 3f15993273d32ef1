#pragma once

#include <string>

#include "platform/core/component.h"

namespace platform {
class InputField;
class Text;
}  // namespace platform

namespace zarvo {

// Shows the name that is being typed into an input box: joined, and from the side that it is written from.
class PersianInputField final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // As shown.
    const std::string& Text() const;
    void SetText(const std::string& shown);

    // As typed.
    const std::string& InputText() const;
    void SetInputText(std::string typed);

private:
    void OnCreate() override;

    platform::Ref<platform::InputField> myTextBox;
    platform::Ref<platform::Text> persianText;
    std::string lastString;
};

}  // namespace zarvo
