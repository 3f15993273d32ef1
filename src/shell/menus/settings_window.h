#pragma once

#include "platform/content/display_text.h"
#include "shell/windows/window_base.h"

namespace platform {
class Text;
class Toggle;
}  // namespace platform

namespace zarvo {

class VolumeSlider;

// The player's volumes and mute switch, with the game's version and the ways to its makers.
class SettingsWindow final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    void Activating() override;
    void SetIsMute(bool value);
    static void ContactUs_Click();

    platform::Ref<VolumeSlider> musicVolume;
    platform::Ref<VolumeSlider> dialogsVolume;
    platform::Ref<VolumeSlider> otherSFXVolume;
    platform::Ref<platform::Toggle> muteToggle;
    platform::Ref<platform::Text> versionText;
    platform::DisplayText versionStringFormat;
};

}  // namespace zarvo
