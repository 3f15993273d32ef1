#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {
class Animator;
class AudioSource;
}  // namespace platform

namespace zarvo {

// An animated curtain that covers the screen while a scene or a player is loaded.
// Each turn cancels the one before it, along with that turn's completion.
class Loading final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // `doneMethod` runs once the screen is covered.
    void TurnOn(platform::Callback<> doneMethod);

    // `doneMethod` runs once the screen is clear.
    void TurnOff(platform::Callback<> doneMethod = {});
    void TurnOffImmediately();
    bool IsOn() const { return isOn; }

    platform::Event<Loading&> OnTurnOn;

private:
    void BeginTurn(bool on, platform::Callback<> doneMethod);
    platform::Routine FinishTurn(platform::Callback<> doneMethod);

    platform::Ref<platform::Node> curtain;  // a node under this one, since this one stays shown
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::AudioSource> openSound;
    int states = 1;
    float onDuration = 0.5f;
    float offDuration = 1;

    int state = 1;
    bool isOn = false;
};

}  // namespace zarvo
