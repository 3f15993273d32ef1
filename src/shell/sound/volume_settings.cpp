/*
 * Keeps three volumes and a mute flag in the device settings and passes them on to the mixer. Each
 * setter stores and applies in one go, and LoadValues runs the stored values through the same
 * setters at start.
 */
#include "shell/sound/volume_settings.h"

#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/storage/settings.h"

namespace zarvo {
namespace {

using platform::Settings;

constexpr std::string_view kMuteKey = "mute";
constexpr std::string_view kMusicKey = "zrvmusicV";
constexpr std::string_view kDialogueKey = "zrvdialV";
constexpr std::string_view kOtherKey = "zrvothersfxV";

}  // namespace

REGISTER_COMPONENT(VolumeSettings);

void VolumeSettings::Describe(platform::Schema& schema) {
    schema.Field("minVolume", minVolume);
    schema.Field("maxVolume", maxVolume);
}

void VolumeSettings::LoadValues() {
    // Reading and setting again also writes the value back, so a volume that was never stored is
    // saved as its default of 1.
    SetMute(Mute());
    SetMusicVolume(MusicVolume());
    SetDialogueVolume(DialogueVolume());
    SetOtherSFXVolume(OtherSFXVolume());
}

bool VolumeSettings::Mute() const {
    return Settings::GetInt(kMuteKey) == 1;
}

float VolumeSettings::MusicVolume() const {
    return Settings::GetFloat(kMusicKey, 1);
}

float VolumeSettings::DialogueVolume() const {
    return Settings::GetFloat(kDialogueKey, 1);
}

float VolumeSettings::OtherSFXVolume() const {
    return Settings::GetFloat(kOtherKey, 1);
}

void VolumeSettings::SetMute(bool value) {
    Settings::SetInt(kMuteKey, value);
    // Mute acts on the listener alone, so the three mixer levels survive it and need no restoring.
    platform::Mixer::SetListenerVolume(value ? 0 : 1);
}

void VolumeSettings::SetMusicVolume(float value) {
    StoreAndApply(kMusicKey, "musicVol", value);
}

void VolumeSettings::SetDialogueVolume(float value) {
    StoreAndApply(kDialogueKey, "dialogVol", value);
}

void VolumeSettings::SetOtherSFXVolume(float value) {
    StoreAndApply(kOtherKey, "otherVol", value);
}

void VolumeSettings::StoreAndApply(std::string_view key, std::string_view mixerLevel, float volume) const {
    volume = platform::Clamp01(volume);
    Settings::SetFloat(key, volume);
    // Settings keep the 0 to 1 value and only the mixer gets decibels: with the range -40 to 0, a
    // volume of 0.5 is stored as 0.5 and applied as -20.
    platform::Mixer::SetLevel(mixerLevel, platform::Lerp(minVolume, maxVolume, volume));
}

}  // namespace zarvo
