/*
 * Holds a digit from 0 to 9 and tells its listener when it was set and whether it wrapped. The
 * carry to the next digit is left to that listener.
 */
#include "economy/instalments/digit_box.h"

#include "platform/content/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace zarvo {

REGISTER_COMPONENT(DigitBox);

void DigitBox::Describe(platform::Schema& schema) {
    schema.Field("myText", myText);
    schema.Field("upButton", upButton);
    schema.Field("downButton", downButton);
    schema.Action("UpButton_Click", [this] { UpButton_Click(); });
    schema.Action("DownButton_Click", [this] { DownButton_Click(); });
}

void DigitBox::SetNumber(int value) {
    number = value > 9 ? 0 : value < 0 ? 9 : value;
    myText->SetText(std::to_string(number));
    // Raised even when the digit stays the same. The digit is stored before this, since listeners
    // read Number(): a press on 9 passes 10, stores 0 and reports true.
    OnDigitChanged.Raise(index, number != value);
}

bool DigitBox::UpEnabled() const {
    return upButton->IsInteractable();
}

bool DigitBox::DownEnabled() const {
    return downButton->IsInteractable();
}

void DigitBox::SetButtonsEnabled(bool up, bool down) {
    upButton->SetInteractable(up);
    downButton->SetInteractable(down);
}

}  // namespace zarvo
