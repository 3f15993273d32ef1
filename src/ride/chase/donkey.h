#pragma once

#include "platform/audio/audio_clip.h"
#include "world/environment_object.h"

namespace platform {
class Animator;
}

namespace zarvo {

// The donkey that waits in the road during a chase, until the runner jumps on to it.
class Donkey final : public EnvironmentObject {
public:
    void Describe(platform::Schema& schema) override;

    float BackX() const;
    float CurrentSpeed() const { return currentSpeed; }

    // Sets off, and from now on goes wherever the rider's body goes.
    void Carry(platform::Node& ridersBody);
    void SetGoingFast(bool isGoingFast);
    void Crash();

private:
    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<platform::Node> donkeyBack;
    platform::AudioClip startSound;
    platform::AudioClip crashSound;
    float speed = 0;
    float fastSpeed = 0;
    float currentSpeed = 0;
};

}  // namespace zarvo
