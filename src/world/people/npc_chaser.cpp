/*
 * Takes an NPC from walking, through a freak-out, into a chase that ends in a blow or in the
 * chaser giving up. Update drives the walking and the chase, while delayed calls start the chase
 * and land the blow. Activating puts the state back to Walking, and the dog adds a sound that
 * follows the same states.
 */
#include "world/people/npc_chaser.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "ride/hud/hud_scene.h"
#include "ride/indicators/danger_indicator.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "world/people/npc.h"
#include "world/traffic/object_lane_manager.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(NPCChaser);
REGISTER_COMPONENT(DogChaser);

namespace {

constexpr float kFreakOutSeconds = 1.4f;
constexpr float kBlowSeconds = 0.2f;
constexpr float kCatchUpSpeedFactor = 2;

}  // namespace

void NPCChaser::Describe(Schema& schema) {
    NPC::Describe(schema);
    schema.Field("speed", speed);
    schema.Field("chasingSpeed", chasingSpeed);
    schema.Field("hitDistance", hitDistance);
    schema.Field("deactivateDistance", deactivateDistance);
    schema.Field("curseClips", curseClips);
    schema.Field("revengeClips", revengeClips);
    schema.Field("laneManager", laneManager);
    schema.Field("Thumbnail", Thumbnail);
    schema.Action("Curse", [this] { Say(curseClips); });
    schema.Action("Revenge", [this] { Say(revengeClips); });
}

// Null when there is no rider, or when he is dead or acting; callers take that as the end of the
// chase.
HeroController* NPCChaser::Quarry() {
    HeroController* hero = Gameplay::CurrentHero();
    return hero && hero->IsAlive() && !hero->isActing ? hero : nullptr;
}

void NPCChaser::Activating() {
    NPC::Activating();
    laneManager->Stop();
    myAnimator->SetSpeed(1);
    state = NPCChaserState::Walking;
    isInArea = false;
    deactivateBehindMargin = kBehindMarginMetres;
}

// The guard keeps a second scare from restarting the timer and the curse. A behind margin of 0
// switches off the usual hiding, so that Chase alone decides when a chaser left behind gives up.
void NPCChaser::Scare() {
    if (IsScared()) return;
    NPC::Scare();
    myAnimator->SetTrigger("freakout");
    state = NPCChaserState::FreakOut;
    HudScene::Instance->dangerIndicator->Activate(*this, Thumbnail);
    Say(curseClips);
    deactivateBehindMargin = 0;
    Invoke(kFreakOutSeconds, &NPCChaser::DoneFreakingOut);
}

void NPCChaser::DoneFreakingOut() {
    state = NPCChaserState::Chasing;
    myAnimator->SetTrigger("chase");
}

void NPCChaser::Update() {
    if (!IsSayingDialogue()) HideWhenOffScreen();
    if (state == NPCChaserState::Walking) MoveAt(speed);
    if (state != NPCChaserState::Chasing) return;
    if (const HeroController* hero = Quarry()) return Chase(*hero);

    EndChase();  // with the rider down there is nothing left to do but gloat
}

// Until it first comes within deactivateDistance of the view, the chaser runs at double pace, so 8
// becomes 16. After that, isInArea is set, and dropping out of that range again deactivates it.
void NPCChaser::Chase(const HeroController& hero) {
    float pace = hero.ChaserSpeed() + hero.AdditionalSpeed();
    if (!CheckForDeactivateFromBehind(deactivateDistance)) {
        isInArea = true;
    } else if (isInArea) {
        return Deactivate();
    } else {
        pace *= kCatchUpSpeedFactor;
    }
    if (lane != hero.Lane() && !laneManager->IsChangingLane()) laneManager->ChangeLane(lane, hero.Lane());
    MoveAt(pace);
    myAnimator->SetSpeed(pace / chasingSpeed);
    // Whatever the lanes, but only within reach: a chaser that the rider has fallen behind runs on.
    if (std::abs(hero.X() - X()) < hitDistance) Hit();
}

// Restoring the margin lets HideWhenOffScreen remove the chaser once the view has moved on.
void NPCChaser::EndChase() {
    state = NPCChaserState::Hit;
    myAnimator->SetSpeed(1);
    myAnimator->SetTrigger("hit");
    deactivateBehindMargin = kBehindMarginMetres;
}

// The state changes at once, which keeps Update from striking again during the delay before the
// blow lands.
void NPCChaser::Hit() {
    EndChase();
    Say(revengeClips);
    Invoke(kBlowSeconds, &NPCChaser::HitDone);
}

// The rider is looked up afresh, as he may have died or begun acting since the blow started.
void NPCChaser::HitDone() {
    if (HeroController* hero = Quarry()) hero->Crash(nullptr);
}

void DogChaser::Describe(Schema& schema) {
    NPCChaser::Describe(schema);
    schema.Field("chasingSound", chasingSound);
}

// At a deactivateDistance of 10, a gap of 2.5 gives volume 0.75 and a gap of 10 or more gives
// silence; a dog ahead of the rider is clamped to full volume.
void DogChaser::Update() {
    NPCChaser::Update();
    const HeroController* hero = Quarry();
    if (!hero || State() == NPCChaserState::Hit || Time::Scale() == 0) {
        chasingSound->Stop();
    } else if (State() == NPCChaserState::Chasing) {
        chasingSound->SetVolume(1 - Clamp01((hero->X() - X()) / deactivateDistance));
        if (!chasingSound->IsPlaying()) chasingSound->Play();
    }
}

void DogChaser::Interact() {
    chasingSound->SetVolume(1);
    chasingSound->Play();
}

}  // namespace zarvo
