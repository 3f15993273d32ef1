#pragma once

#include "platform/core/component.h"
#include "ride/voices/voice_lines.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace zarvo {

// A run's opening lines. Once heard to the end they are noted, under the node's name, in the player's
// profile.
class StartingDialogue final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Play(float delay, int startIndex);
    void Stop();

    // Takes the current line up again from its start afterwards.
    void InterruptFor(float seconds) { Play(seconds, dialogIndex); }

private:
    platform::Routine PlayIn(float delay);

    platform::Ref<platform::AudioSource> player;
    VoiceLines clips;
    float delayBetweenDialogues = 0.5f;
    int dialogIndex = 0;
};

}  // namespace zarvo
