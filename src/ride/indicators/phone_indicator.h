#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace zarvo {

// An incoming call, which rings until the player answers it.
class PhoneIndicator final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Activate(const std::string& callerName);
    void Deactivate();

    platform::Event<> OnDone;

private:
    platform::Ref<platform::Button> myButton;
    platform::Ref<platform::Text> callerIDText;
};

}  // namespace zarvo
