/*
 * Moves the sound settings between the window's controls and the current user's profile.
 * Activating copies the profile into the controls, and the subscriptions made in Start carry
 * slider changes back. Muting goes through SetIsMute in both directions, which keeps the toggle
 * and the profile alike.
 */
#include "shell/menus/settings_window.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/device/links.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "shell/game_controller.h"
#include "shell/general_settings.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"
#include "shell/sound/volume_slider.h"

namespace zarvo {

REGISTER_COMPONENT(SettingsWindow);

void SettingsWindow::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("musicVolume", musicVolume);
    schema.Field("dialogsVolume", dialogsVolume);
    schema.Field("otherSFXVolume", otherSFXVolume);
    schema.Field("muteToggle", muteToggle);
    schema.Field("versionText", versionText);
    schema.Field("versionStringFormat", versionStringFormat);
    // The toggle's own state is the input here: it is read at the click and then handed on to the
    // profile.
    schema.Action("MuteButton_Click", [this] { SetIsMute(muteToggle->IsOn()); });
    schema.Action("CreatorsButton_Click", [] { Scene::Load(Scenes::Credits); });
    schema.Action("ContactUs_Click", [] { ContactUs_Click(); });
}

void SettingsWindow::Start() {
    // The handlers look up CurrentUser at each change instead of capturing the user, because
    // User::Load replaces that object and a captured one would be gone.
    musicVolume->OnVolumeChanged.Subscribe(
        this, [this] { User::CurrentUser->SetMusicVolume(musicVolume->Volume()); });
    dialogsVolume->OnVolumeChanged.Subscribe(
        this, [this] { User::CurrentUser->SetDialogueVolume(dialogsVolume->Volume()); });
    otherSFXVolume->OnVolumeChanged.Subscribe(
        this, [this] { User::CurrentUser->SetOtherSFXVolume(otherSFXVolume->Volume()); });
}

// Reads everything afresh, since the profile may have changed or been replaced since the window
// was last filled.
void SettingsWindow::Activating() {
    const User& user = *User::CurrentUser;
    musicVolume->ShowVolume(user.MusicVolume());
    dialogsVolume->ShowVolume(user.DialogueVolume());
    otherSFXVolume->ShowVolume(user.OtherSFXVolume());
    SetIsMute(user.IsMute());
    versionText->SetText(platform::Format(versionStringFormat, GameController::Instance->VersionText()));
}

// Stores the value first, then sets the toggle to match, so a call from code shows the same state
// as a click.
void SettingsWindow::SetIsMute(bool value) {
    User::CurrentUser->SetIsMute(value);
    muteToggle->SetOnSilently(value);
}

void SettingsWindow::ContactUs_Click() {
    const GeneralSettings& settings = *GeneralSettings::Instance;
    platform::OpenUrl(
        platform::Format("mailto:{0}?subject=\"{1}\"", settings.SupportEmail, settings.ContactEmailSubject));
}

}  // namespace zarvo
