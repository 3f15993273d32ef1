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

    // Its legs keep pace with the new speed.
    void SetCurrentSpeed(float value);

    // Sets off, and from now on goes wherever the rider's body goes.
    void Carry(platform::Node& ridersBody);
    void StartMoving();
    void GoFast() { SetGoingFast(true); }
    void GoSlow() { SetGoingFast(false); }
    void SetGoingFast(bool value);
    void Crash();

private:
    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<platform::Node> donkeyBack;
    platform::AudioClip startSound;
    platform::AudioClip crashSound;
    float speed = 0;
    float fastSpeed = 0;
    float refrenceSpeed = 1;  // what the clips cover at their own pace
    float fastRefrenceSpeed = 1;
    bool isGoingFast = false;
    float currentSpeed = 0;
};

}  // namespace zarvo
