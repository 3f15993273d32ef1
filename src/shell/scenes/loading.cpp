/*
 * Runs the curtain's turns on and off. Both set the animator, play the sound and start a routine
 * that waits, hides the curtain after a turn off and reports completion. The turn off reuses the
 * state number picked by the last turn on.
 */
#include "shell/scenes/loading.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/random.h"

namespace zarvo {

REGISTER_COMPONENT(Loading);

void Loading::Describe(platform::Schema& schema) {
    schema.Field("curtain", curtain);
    schema.Field("animator", animator);
    schema.Field("openSound", openSound);
    schema.Field("states", states);
    schema.Field("onDuration", onDuration);
    schema.Field("offDuration", offDuration);
}

void Loading::TurnOn(platform::Callback<> doneMethod) {
    OnTurnOn.Raise(*this);
    curtain->Show();
    state = platform::Random::Range(1, states + 1);
    BeginTurn(true, std::move(doneMethod));
}

void Loading::TurnOff(platform::Callback<> doneMethod) {
    BeginTurn(false, std::move(doneMethod));
}

// Leaves isOn and a running turn as they are; a TurnOn that follows replaces both.
void Loading::TurnOffImmediately() {
    curtain->Hide();
}

void Loading::BeginTurn(bool on, platform::Callback<> doneMethod) {
    isOn = on;
    // One parameter gets the picked state and the other 0: state 2 gives 2 and 0 when turning on,
    // 0 and 2 when turning off.
    animator->SetInteger("state", on ? state : 0);
    animator->SetInteger("offstate", on ? 0 : state);
    if (openSound) openSound->Play();
    // Otherwise a turn on that was cut short could wake during the turn off, find isOn false and
    // hide the curtain too early.
    StopRoutines();
    StartRoutine(FinishTurn(std::move(doneMethod)));
}

platform::Routine Loading::FinishTurn(platform::Callback<> doneMethod) {
    // Unscaled, so that a pause cannot leave the screen covered.
    const float seconds = isOn ? onDuration : offDuration;
    co_await platform::UnscaledSeconds{seconds};
    if (!isOn) curtain->Hide();
    doneMethod();
}

}  // namespace zarvo
