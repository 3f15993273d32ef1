/*
 * Keeps a volume, its slider and its percentage in step. A drag goes through SetVolume, which
 * shows the value first and then raises OnVolumeChanged, so a listener already reads the new
 * Volume().
 */
#include "shell/sound/volume_slider.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace zarvo {

REGISTER_COMPONENT(VolumeSlider);

void VolumeSlider::Describe(platform::Schema& schema) {
    schema.Field("volumeSlider", volumeSlider);
    schema.Field("volumeText", volumeText);
    schema.Action("SliderValue_Change", [this] { SetVolume(volumeSlider->GetValue()); });
}

void VolumeSlider::SetVolume(float value) {
    ShowVolume(value);
    OnVolumeChanged.Raise();
}

void VolumeSlider::ShowVolume(float value) {
    volume = value;
    volumeSlider->SetValueSilently(value);
    // The cast drops the fraction: 0.456 shows as 45%.
    volumeText->SetText(platform::Format("{}%", static_cast<int>(volumeSlider->GetValue() * 100)));
}

}  // namespace zarvo
