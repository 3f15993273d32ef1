#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace zarvo {

// One digit of a number picker, with a button above and below.
class DigitBox final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void UpButton_Click() { SetNumber(number + 1); }
    void DownButton_Click() { SetNumber(number - 1); }

    int Number() const { return number; }
    // Past 9 it wraps round to 0, and below 0 to 9.
    void SetNumber(int value);

    bool UpEnabled() const;
    bool DownEnabled() const;
    void SetButtonsEnabled(bool up, bool down);

    platform::Event<int, bool> OnDigitChanged;  // the index, and whether the digit wrapped round
    int index = 0;                              // the power of ten

private:
    platform::Ref<platform::Text> myText;
    platform::Ref<platform::Button> upButton;
    platform::Ref<platform::Button> downButton;

    int number = 0;
};

}  // namespace zarvo
