/*
 * Runs the dialog for a player's name and gender. Activate sets up the layout, fills the name
 * field and keeps the caller's callback. The OK button trims and checks the name; a fault is shown
 * and leaves the window open, while a good name closes it and goes to the callback with the chosen
 * gender.
 */
#include "shell/players/register_name_window.h"

#include "platform/content/schema.h"
#include "platform/core/unicode.h"
#include "platform/ui/text.h"
#include "shell/players/user.h"
#include "text/persian_input_field.h"
#include "text/player_name.h"
#include "text/text_dictionary.h"

namespace zarvo {
namespace {

constexpr int kShortestNameLetters = 3;
constexpr int kLongestNameLetters = 15;

// The limits count the letters typed: lam and alef are two, though they show as one.
std::optional<TextMessages> FaultOf(std::string_view name) {
    // Checked before the length, so that a blank field gets its own message and not the one for
    // short names.
    if (name.empty()) return TextMessages::CannotBeNull;
    const int length = platform::Utf16Length(name);
    // Both limits are inclusive: names of 3 and of 15 letters pass, names of 2 and of 16 do not.
    if (length < kShortestNameLetters) return TextMessages::MustBeLongerThan3Letters;
    if (length > kLongestNameLetters) return TextMessages::MustBeShorterThan15Letters;
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(RegisterNameWindow);

void RegisterNameWindow::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("closeButton", closeButton);
    schema.Field("nameField", nameField);
    schema.Field("errorText", errorText);
    schema.Field("editLayout", editLayout);
    schema.Field("registerLayout", registerLayout);
    schema.Field("maleImage", maleImage);
    schema.Field("femaleImage", femaleImage);
    schema.Field("selectedColor", selectedColor);
    schema.Field("deselectedColor", deselectedColor);
    schema.Action("OKButton_Click", [this] { OKButton_Click(); });
    schema.Action("GenderButton_Click", [this](bool male) { GenderButton_Click(male); });
}

// The two flags are independent: isRegister decides whether the field starts empty, hasCloseButton
// which layout is shown. With isRegister false a user must already be loaded, because the field
// starts with that user's typed name.
void RegisterNameWindow::Activate(bool isRegister, bool hasCloseButton, Completion done) {
    editLayout->SetShown(hasCloseButton);
    closeButton->SetShown(hasCloseButton);
    registerLayout->SetShown(!hasCloseButton);
    nameField->SetInputText(isRegister ? "" : User::CurrentUser->EnteredName());
    doneAction = std::move(done);
    WindowBase::Activate();
}

// Removes the message of an earlier failed attempt, which would otherwise still stand there.
void RegisterNameWindow::Activating() {
    errorText->SetText("");
}

void RegisterNameWindow::OKButton_Click() {
    const std::string name(TrimmedName(nameField->InputText()));
    if (const auto fault = FaultOf(name)) {
        errorText->SetText(TextDictionary::Instance->GetMessage(*fault));
        return;
    }
    // The window closes before the callback runs, so the callback can lead on to something else
    // without this window in front.
    Deactivate();
    doneAction(name, isMale);
}

// The choice is kept in isMale until the next click; Activate does not reset it.
void RegisterNameWindow::GenderButton_Click(bool male) {
    isMale = male;
    maleImage->SetColor(male ? selectedColor : deselectedColor);
    femaleImage->SetColor(male ? deselectedColor : selectedColor);
}

}  // namespace zarvo
