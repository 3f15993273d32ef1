/*
 * Moves the runner each frame, on foot or on the donkey, and settles what he touches. Update
 * advances him, counts the step, lets the road act on him and then raises OnMove, which the chase
 * uses for the camera. A jump takes over his x until he lands, and the donkey's speed counts as
 * his from take-off on. An obstacle that brings him down ends the frame before OnMove is raised.
 */
#include "ride/chase/runner_hero_controller.h"

#include "economy/dressing/hero_dresser.h"
#include "platform/animation/animator.h"
#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "ride/chase/bike_thief.h"
#include "ride/chase/chasing_game_play.h"
#include "ride/chase/donkey.h"
#include "ride/riders/hero_lane_manager.h"
#include "shell/game_controller.h"
#include "shell/helpers/math_helper.h"
#include "world/environment.h"
#include "world/people/npc.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(RunnerHeroController);

constexpr float kReachBehindMetres = 0.4f;
constexpr float kReachAheadMetres = 0.3f;

void RunnerHeroController::Describe(Schema& schema) {
    HeroController::Describe(schema);
    schema.Field("headTransform", headTransform);
    schema.Field("myAnimator", myAnimator);
    schema.Field("heroDresser", heroDresser);
    schema.Field("normalSpeed", normalSpeed);
    schema.Field("fastSpeed", fastSpeed);
    schema.Field("JumpDuration", JumpDuration);
    schema.Field("jumpBreakPercent", jumpBreakPercent);
    schema.Field("jumpSound", jumpSound);
    schema.Field("crashSound", crashSound);
}

float RunnerHeroController::StartX() const {
    return X() - kReachBehindMetres;
}

float RunnerHeroController::EndX() const {
    return X() + kReachAheadMetres;
}

Vector3 RunnerHeroController::CameraFollowPosition() const {
    return GetNode().Position();
}

float RunnerHeroController::CurrentSpeed() const {
    if (currentDonkey) return currentDonkey->CurrentSpeed();
    return isGoingFast ? fastSpeed : normalSpeed;
}

void RunnerHeroController::SetGoingFast(bool value) {
    isGoingFast = value;
    myAnimator->SetBool("Fast", value);
    // In mid-jump the donkey still waits, and a pace given now would set its speed before it is
    // mounted; ContinueJump hands the pace over on landing.
    if (currentDonkey && !isJumping) currentDonkey->SetGoingFast(value);
}

void RunnerHeroController::Horn() const {
    Log("Horn");
}

void RunnerHeroController::SetFrozen(bool isFrozen) {
    SetEnabled(!isFrozen);
    myAnimator->SetSpeed(isFrozen ? 0 : 1);
}

void RunnerHeroController::Update() {
    if (!IsAlive()) return;
    // With jumpBreakPercent at 0.8 and a jump of 0.5 s, only the jump moves him for the first 0.4
    // s; at 0 no frame is cut short.
    if (isJumping && ContinueJump() < jumpBreakPercent) return OnMove.Raise({});

    // One rounded step serves the move, the count and the event, so the three agree.
    const float step = MathHelper::RoundToNearestPixel(Time::Delta() * CurrentSpeed());
    GetNode().Translate({step, 0, 0});
    if (!isActing && Environment::Instance) {
        CountStep(step, false, isGoingFast);
        if (!MeetTheRoad()) return;
    }
    OnMove.Raise({step, 0, 0});
}

// False when the road has brought him down.
bool RunnerHeroController::MeetTheRoad() {
    TakeCoins();
    if (RunIntoObstacle()) return false;
    for (NPC* person : Environment::Instance->GetNPCsInTheWay(lane, StartX(), EndX())) person->DoInteract();

    const ChasingGamePlay& chase = *ChasingGamePlay::Instance;
    Donkey* donkey = chase.GetDonkeyInTheWay(lane, StartX(), EndX());
    // The donkey he rides stays within his reach, so without the second test he would jump again
    // and again.
    if (donkey && !currentDonkey) JumpOn(*donkey);
    if (BikeThief* thief = chase.GetThiefInTheWay(lane, StartX(), EndX())) thief->Crash();
    return !RunIntoObstacleBetweenLanes();
}

// The jump's height is in his clips.
void RunnerHeroController::JumpOn(Donkey& donkey) {
    currentDonkey = &donkey;
    jumpStartX = X();
    jumpDestinationX = donkey.BackX();
    jumpTime = 0;
    isJumping = true;
    myAnimator->SetBool("OnDonkey", true);
    Mixer::Play(jumpSound);
}

// Gives how much of the jump is done.
float RunnerHeroController::ContinueJump() {
    jumpTime += Time::Delta();
    const float flow = Clamp01(jumpTime / JumpDuration);
    GetNode().SetX(Lerp(jumpStartX, jumpDestinationX, flow));
    if (flow < 1) return flow;

    isJumping = false;
    currentDonkey->Carry(laneManager->GetNode());
    // Must follow Carry, which puts the donkey back to its ordinary pace.
    currentDonkey->SetGoingFast(isGoingFast);
    return flow;
}

void RunnerHeroController::CoinTaken(int value) {
    Log("{} coin collected", value);
}

void RunnerHeroController::Crashed(Obstacle* obstacle) {
    myAnimator->SetTrigger("Crash");
    Mixer::Play(crashSound);
    // While he is acting, the crash is shown and heard but not reported to the game.
    if (!isActing) GameController::Instance->Crash(obstacle);
    if (currentDonkey) currentDonkey->Crash();
}

}  // namespace zarvo
