/*
 * Sends one figure at a time across a place. makePasser picks the figure and the direction and
 * starts the tween; Update moves the figure and calls Crossing before each step and Crossed after
 * the last. Crossed keeps the traffic going: Story_Passers calls makePasser at once,
 * Story_MovingCars after a random pause. With an empty list the tween never starts and Update does
 * nothing.
 */
#include "storyscene/ambience/street_crossing.h"

#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "storyscene/walk/facing.h"
#include "storyscene/walk/story_character_move.h"
#include "storyscene/walk/story_game_play.h"

namespace zarvo {
namespace {

constexpr float kUsualMetresPerSecond = 4;

}  // namespace

REGISTER_COMPONENT(Story_Passers);
REGISTER_COMPONENT(Story_MovingCars);

void StreetCrossing::Passer::Describe(platform::Schema& schema) {
    schema.Field("object", object);
    schema.Field("walkSpeed", walkSpeed);
    schema.Field("NormalRight", NormalRight);
}

void StreetCrossing::Describe(platform::Schema& schema) {
    schema.Field("Left", Left);
    schema.Field("Right", Right);
    schema.Field("Passerssss", Passerssss);
    schema.Action("SetPasser", [this] { SetPasser(); });
}

// Replaces whatever the list held; every figure gets the same speed and a scale of 1.
void StreetCrossing::SetPasser() {
    passers.clear();
    for (const platform::Ref<platform::Node>& object : Passerssss)
        passers.push_back({object, kUsualMetresPerSecond, 1});
}

void StreetCrossing::makePasser() {
    if (passers.empty()) return;
    currentPasser = platform::Random::IndexOtherThan(passers.size(), currentPasser);
    const Passer& chosen = passers[currentPasser];
    // The others are hidden here, so a figure that has arrived stays visible until the next one is
    // chosen, unless Crossed hides it.
    for (const Passer& passer : passers) passer.object->SetShown(&passer == &chosen);

    const auto [start, end] =
        platform::Random::Value() > 0.5f ? std::pair(Right, Left) : std::pair(Left, Right);
    chosen.object->SetLocalPosition({start, 0, 0});
    chosen.object->SetLocalScale({chosen.NormalRight, chosen.NormalRight});
    Face(*chosen.object, end >= start);
    // The speed is in metres a second, hence the division: from -10 to 10 at 4 takes 5 seconds.
    // walkSpeed must be above 0, or the time isn't a usable one.
    way.Start(start, end, std::abs(end - start) / chosen.walkSpeed);
}

void StreetCrossing::Update() {
    if (!way.IsRunning()) return;
    // The reference stays good through Crossed, since makePasser changes the index but not the
    // list.
    platform::Node& passer = *passers.at(currentPasser).object;
    Crossing(passer);
    passer.SetLocalX(way.Advance());
    if (!way.IsRunning()) Crossed(passer);
}

void Story_Passers::Describe(platform::Schema& schema) {
    StreetCrossing::Describe(schema);
    // The base class keeps the list but leaves it to each subclass to describe, under a field name
    // of its own.
    schema.Field("Passers", passers);
}

void Story_MovingCars::Describe(platform::Schema& schema) {
    StreetCrossing::Describe(schema);
    schema.Field("MovingCars", passers);
    schema.Field("Min", Min);
    schema.Field("Max", Max);
    schema.Field("sourceSfx", sourceSfx);
    schema.Field("DistanceBeforeCameraPlay", DistanceBeforeCameraPlay);
}

void Story_MovingCars::Crossing(platform::Node& car) {
    if (sfxPlayed || !Story_GamePlay::Instance) return;
    // Tried at each step until the car is near, then left alone for the rest of the crossing. With
    // a distance of 15, a car at 30 and a courier at 18 are 12 apart, so the sound is due.
    sfxPlayed = std::abs(car.X() - Story_GamePlay::Instance->MyCharacter->X()) < DistanceBeforeCameraPlay;
    if (sfxPlayed && !sourceSfx->IsPlaying()) sourceSfx->Play();
}

void Story_MovingCars::Crossed(platform::Node& car) {
    car.Hide();
    // Readies the sound for the next car, as the flag is shared by all of them.
    sfxPlayed = false;
    Invoke(platform::Random::Range(Min, Max), [this] { makePasser(); });
}

}  // namespace zarvo
