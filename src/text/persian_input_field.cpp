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
    schema.Action("Selected", [this] { SetInputText(""); });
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

void PersianInputField::Update() {
    if (InputText() != lastString) SetInputText(InputText());
}

}  // namespace zarvo
