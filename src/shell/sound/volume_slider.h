#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

namespace zarvo {

// A slider from 0 to 1 with its percentage beside it.
class VolumeSlider final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    float Volume() const { return volume; }
    void SetVolume(float value);

    // Shows a volume without reporting a change.
    void ShowVolume(float value);

    platform::Event<> OnVolumeChanged;

private:
    platform::Ref<platform::Slider> volumeSlider;
    platform::Ref<platform::Text> volumeText;
    float volume = 1;
};

}  // namespace zarvo
