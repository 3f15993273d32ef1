/*
 * Walks a story person up to the hero, stops at stopDistance and raises OnDone half a second
 * later. Activated turns updates on, and Update turns them off on arrival, so one walk schedules
 * one FireEvent.
 */
#include "world/people/story_hitchhiker.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "world/people/npc.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(StoryHitchhiker);

constexpr float kSecondsBeforeTalking = 0.5f;

void StoryHitchhiker::Describe(Schema& schema) {
    NPC::Describe(schema);
    schema.Field("walkingRefrenceSpeed", walkingRefrenceSpeed);
    schema.Field("walkingSpeed", walkingSpeed);
    schema.Field("stopDistance", stopDistance);
}

void StoryHitchhiker::Activated() {
    SetEnabled(true);
    Mirror();
    // The defaults give 3 / 1.4, so the clip runs at about 2.14 times its own pace.
    myAnimator->SetSpeed(walkingSpeed / walkingRefrenceSpeed);
}

void StoryHitchhiker::Update() {
    HideWhenOffScreen();
    MoveAt(-walkingSpeed);
    const HeroController* hero = Gameplay::CurrentHero();
    // The gap is signed, so a hero who is already past also ends the walk.
    if (!hero || X() - hero->HeadTransform().X() >= stopDistance) return;
    SetEnabled(false);
    myAnimator->SetSpeed(1);
    myAnimator->SetBool("walk", false);
    Invoke(kSecondsBeforeTalking, &StoryHitchhiker::FireEvent);
}

}  // namespace zarvo
