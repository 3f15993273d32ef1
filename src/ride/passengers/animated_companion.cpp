/*
 * Turns the rider's calls into animator parameters. Crashes and hits are triggers, a wheelie or a
 * brake is a flag that holds until its End call, and a move is a number that EndMove sets back to
 * 0.
 */
#include "ride/passengers/animated_companion.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "ride/passengers/companion.h"
#include "ride/riders/bike_hero_controller.h"
#include "ride/riders/hero_lane_manager.h"
#include "ride/voices/dialogue_engine.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(AnimatedCompanion);

constexpr float kSecondsBeforeMoveRemark = 1;

void AnimatedCompanion::Describe(Schema& schema) {
    Companion::Describe(schema);
    schema.Field("moveClips", moveClips);
}

// Does not call Companion::HopOn, so the state does not become OnTheBike and no rider is kept. The
// base Update therefore returns early, without a fare or a drop-off.
void AnimatedCompanion::HopOn(BikeHeroController& hero) {
    SitOn(hero.LaneManager().GetNode());
}

void AnimatedCompanion::DoMove(int moveNumber) {
    myAnimator->SetInteger("move", moveNumber);
    isDoingMove = true;
    Invoke(kSecondsBeforeMoveRemark, [this] {
        // Asked when the second is over, so a move that ended after 0.6 s, with no other begun,
        // gets no remark.
        if (isDoingMove) DialogueEngine::AddClip(moveClips.Next());
    });
}

void AnimatedCompanion::EndMove() {
    isDoingMove = false;
    myAnimator->SetInteger("move", 0);
}

void AnimatedCompanion::Crash() {
    myAnimator->SetTrigger("crash");
}

void AnimatedCompanion::Wheelie() {
    myAnimator->SetBool("wheelie", true);
}

void AnimatedCompanion::EndWheelie() {
    myAnimator->SetBool("wheelie", false);
}

void AnimatedCompanion::Brake() {
    myAnimator->SetBool("brake", true);
}

void AnimatedCompanion::EndBrake() {
    myAnimator->SetBool("brake", false);
}

void AnimatedCompanion::GetHit() {
    myAnimator->SetTrigger("gethit");
}

}  // namespace zarvo
