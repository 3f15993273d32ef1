/*
 * Derives the hero's speed from his change of x between updates and lets the engine's pitch glide
 * towards it.
 */
#include "ride/bikes/engine_sound.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "ride/riders/hero_controller.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(EngineSound);

constexpr float kPitchChangePerSecond = 1.5f;
constexpr float kHighestPitch = 2;

void EngineSound::Describe(Schema& schema) {
    schema.Field("hero", hero);
    schema.Field("player", player);
    schema.Field("idlePitch", idlePitch);
    schema.Field("pitchPerSpeed", pitchPerSpeed);
}

void EngineSound::OnEnable() {
    // Without this the first update would measure a leap from an old position.
    lastX = hero->X();
}

void EngineSound::LateUpdate() {
    // Also keeps a zero delta out of the division below.
    if (!hero->IsAlive() || Time::Delta() == 0) return player->Stop();
    const float speed = std::abs(hero->X() - lastX) / Time::Delta();
    lastX = hero->X();
    // With the default fields, speed 10 gives 0.7 + 0.5 = 1.2, and from 26 upwards the pitch stays
    // at 2.
    const float pitch = std::min(idlePitch + speed * pitchPerSpeed, kHighestPitch);
    player->SetPitch(MoveTowards(player->Pitch(), pitch, kPitchChangePerSecond * Time::Delta()));
    if (!player->IsPlaying()) player->Play();
}

}  // namespace zarvo
