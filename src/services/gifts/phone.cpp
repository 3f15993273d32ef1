/*
 * Builds up a dialled code key by key and hands it to the gifts window. The key handlers change
 * the code through SetCode, which also writes it to the screen, so the two stay the same. Describe
 * gives the handlers the names by which the layout calls them.
 */
#include "services/gifts/phone.h"

#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "services/gifts/gifts_window.h"
#include "shell/helpers/strings.h"

namespace zarvo::QuarnGames {
namespace {

constexpr size_t kMaxCodeLength = 20;
constexpr float kLowestPitch = 0.85f;
// The pitch rises with the digit: 0 plays at 0.85, and 9 at 0.85 + 9 * 0.015 = 0.985.
constexpr float kPitchPerDigit = 0.015f;

}  // namespace

REGISTER_COMPONENT(Phone);

void Phone::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("screenText", screenText);
    schema.Field("dialButtonSoundEffect", dialButtonSoundEffect);
    schema.Field("giftsWindow", giftsWindow);
    schema.Action("KeypadButton_Click",
                  [this](const std::string& character) { KeypadButton_Click(character); });
    schema.Action("BackSpaceButton_Click", [this] { BackSpaceButton_Click(); });
    schema.Action("ResetButton_Click", [this] { ResetButton_Click(); });
    schema.Action("DialButton_Click", [this] { DialButton_Click(); });
}

void Phone::Activating() {
    giftsWindow->Deactivate();
}

// A key that types nothing stays silent, so that the player hears the screen is full.
void Phone::KeypadButton_Click(const std::string& character) {
    // With one character to a key, the 20th still goes in and the 21st is refused.
    if (code.size() >= kMaxCodeLength) return platform::Log("screen is full");
    SetCode(code + character);
    PlaySound(character);
}

void Phone::BackSpaceButton_Click() {
    // Without this return, size() - 1 would wrap around on an empty code.
    if (code.empty()) return;
    SetCode(code.substr(0, code.size() - 1));
    dialButtonSoundEffect->Play();
}

void Phone::ResetButton_Click() {
    SetCode("");
    dialButtonSoundEffect->Play();
}

void Phone::DialButton_Click() {
    giftsWindow->Activate(code);
}

void Phone::PlaySound(const std::string& character) {
    // A key that isn't a number counts as 0 and gets the lowest pitch.
    const int digit = ParseNumber<int>(character).value_or(0);
    dialButtonSoundEffect->SetPitch(kLowestPitch + static_cast<float>(digit) * kPitchPerDigit);
    dialButtonSoundEffect->Play();
}

void Phone::SetCode(std::string typed) {
    code = std::move(typed);
    screenText->SetText(code);
}

}  // namespace zarvo::QuarnGames
