/*
 * Declares the keypad window, which holds the code typed so far and refers to the gifts window
 * that receives it.
 */
#pragma once

#include <string>

#include "shell/windows/window_base.h"

namespace platform {
class AudioSource;
class Text;
}  // namespace platform

namespace zarvo::QuarnGames {

class GiftsWindow;

// The keypad on which a gift code is dialled.
class Phone final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    void KeypadButton_Click(const std::string& character);
    void BackSpaceButton_Click();
    void ResetButton_Click();
    void DialButton_Click();
    void PlaySound(const std::string& character);

private:
    // Goes through SetCode, so that the screen's placeholder text is cleared along with the code.
    void Start() override { SetCode(""); }
    void Activating() override;
    void SetCode(std::string typed);

    platform::Ref<platform::Text> screenText;
    platform::Ref<platform::AudioSource> dialButtonSoundEffect;
    platform::Ref<GiftsWindow> giftsWindow;

    // Change it through SetCode; a direct write would leave the screen behind.
    std::string code;
};

}  // namespace zarvo::QuarnGames
