#pragma once

#include "ride/voices/voice_lines.h"
#include "world/obstacle.h"

namespace platform {
class Animator;
class AudioSource;
}  // namespace platform

namespace zarvo {

// An animal in the road that complains when it is hit.
class Cow final : public Obstacle {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Interact() override;

    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<platform::AudioSource> player;
    VoiceLines clips;
};

}  // namespace zarvo
