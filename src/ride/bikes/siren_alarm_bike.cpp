/*
 * Adds a siren to a bike and, while it is on, keeps prompting the hero to speak about the car
 * ahead. The siren node's visibility is itself the on state, so hiding that node elsewhere ends
 * the prompts but not the sound.
 */
#include "ride/bikes/siren_alarm_bike.h"

#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "ride/bikes/bike.h"
#include "ride/riders/normal_hero_controller.h"
#include "ride/runs/normal_game_play.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(SirenAlarmBike);

constexpr float kSecondsBetweenWarnings = 0.1f;

void SirenAlarmBike::Describe(Schema& schema) {
    Bike::Describe(schema);
    schema.Field("sirenAlarmObject", sirenAlarmObject);
    schema.Field("sirenAudio", sirenAudio);
}

void SirenAlarmBike::Crash() {
    Bike::Crash();
    // A crash silences the siren along with the normal crash pose.
    SetIsSirenAlarmOn(false);
}

bool SirenAlarmBike::IsSirenAlarmOn() const {
    return sirenAlarmObject->IsShown();
}

void SirenAlarmBike::SetIsSirenAlarmOn(bool value) {
    sirenAlarmObject->SetShown(value);
    time = 0;
    if (value) {
        sirenAudio->Play();
    } else {
        sirenAudio->Stop();
    }
}

void SirenAlarmBike::Update() {
    if (!IsSirenAlarmOn()) return;
    // A pause only mutes the siren, so it need not be started again afterwards.
    sirenAudio->SetVolume(Time::Scale() > 0 ? 1 : 0);
    time += Time::Delta();
    // With updates of 0.04 seconds the third one, at 0.12, prompts; the excess is dropped.
    if (time < kSecondsBetweenWarnings) return;
    time = 0;
    if (NormalGamePlay::Instance) NormalGamePlay::Instance->heroController->SayDialogueRegardingForwardCar();
}

}  // namespace zarvo
