#include "text/persian_input_field.h"

#include "platform/content/schema.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "text/player_name.h"

namespace zarvo {

REGISTER_COMPONENT(PersianInputField);

void PersianInputField::Describe(platform::Schema& schema) {
    schema.Field("myTextBox", myTextBox);
    schema.Field("persianText", persianText);
}

// At once, not in the next step: letters and Enter may arrive in the same step, and the name is sent as
// shown.
void PersianInputField::OnCreate() {
    myTextBox->OnValueChanged.Subscribe(this, [this] {
        if (InputText() != lastString) SetInputText(InputText());
    });
}

const std::string& PersianInputField::Text() const {
    return persianText->GetText();
}

void PersianInputField::SetText(const std::string& shown) {
    persianText->SetText(shown);
}

const std::string& PersianInputField::InputText() const {
    return myTextBox->GetText();
}

void PersianInputField::SetInputText(std::string typed) {
    std::erase(typed, kNameSeparator);
    lastString = typed;
    myTextBox->SetText(typed);
    persianText->SetAlign(IsEnglishName(typed) ? platform::TextAlign::left : platform::TextAlign::right);
    SetText(ShownName(typed));
}

}  // namespace zarvo
