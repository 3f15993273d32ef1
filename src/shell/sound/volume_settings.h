#pragma once

#include <string_view>

#include "platform/core/component.h"

namespace zarvo {

// Volumes that belong to the device rather than to a player, for a scene that runs without a profile.
class VolumeSettings final : public platform::Component {
public:
    static inline platform::Ref<VolumeSettings> Instance;

    void Describe(platform::Schema& schema) override;

    // Applies what is stored.
    void LoadValues();

    bool Mute() const;
    float MusicVolume() const;
    float DialogueVolume() const;
    float OtherSFXVolume() const;
    void SetMute(bool value);
    void SetMusicVolume(float value);
    void SetDialogueVolume(float value);
    void SetOtherSFXVolume(float value);

private:
    void OnCreate() override { Instance = this; }
    void Start() override { LoadValues(); }
    void StoreAndApply(std::string_view key, std::string_view mixerLevel, float volume) const;

    float minVolume = -40;  // decibels
    float maxVolume = 0;
};

}  // namespace zarvo
