/*
 * Takes a passenger through his ride, from waiting in the street to leaping off. GetOnBoard starts
 * a routine that walks him to the bike, jumps him into the seat and begins his first leg. Ride
 * measures how far the bike has come, and each leg that runs out raises his level until he leaves
 * by himself. TakeOff serves both that case and a stop made for him. While seated he hangs under a
 * node of the bike, and LeaveSeat must return him to streetParent before he is placed in the
 * street.
 */
#include "storyrun/delivery/street/story_mode_hitchhiker.h"

#include "platform/animation/animator.h"
#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "ride/bikes/bike.h"
#include "ride/indicators/text_bubble.h"
#include "ride/riders/hero_lane_manager.h"
#include "ride/voices/dialogue_engine.h"
#include "storyrun/delivery/hud/gameplay_ui_story.h"
#include "storyrun/delivery/rider/story_hero_controller.h"
#include "storyrun/delivery/story_mode_game_play.h"
#include "world/environment.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(StoryModeHitchhiker);

namespace {

constexpr float kJumpMetres = 1;
constexpr float kPauseBeforeHopOnSeconds = 0.2f;
constexpr float kPauseBeforeTakeOffSeconds = 0.5f;
constexpr Vector3 kDefaultBubbleOffset{0.2f, 2, 0};
constexpr float kMarkerOpacityWhileSeatIsTaken = 0.4f;

StoryHeroController& Rider() {
    return *StoryModeGamePlay::Instance->heroController;
}

const LaneSpecification& RidersLane() {
    return Environment::Instance->lanes.at(Rider().Lane());
}

TextBubble& Bubble() {
    return *GameplayUIStory::Instance->textBubble;
}

}  // namespace

void StoryModeHitchhiker::Describe(Schema& schema) {
    StoryModeNPC::Describe(schema);
    schema.Field("onTheBikeOffset", onTheBikeOffset);
    schema.Field("arrowObject", arrowObject);
    schema.Field("jumpCurve", jumpCurve);
    schema.Field("jumpDuration", jumpDuration);
    schema.Field("takeOffDialogues", takeOffDialogues);
    schema.Field("textBubblePos", textBubblePos);
    schema.Field("reach", reach);
    schema.Field("jump", jump);
    schema.Field("callOutClips", callOutClips);
    schema.Field("hopOnClips", hopOnClips);
    schema.Field("hopOnSound", hopOnSound);
    schema.Field("takeOffSound", takeOffSound);
    schema.Field("askSound", askSound);
    schema.Field("lostSound", lostSound);
}

void StoryModeHitchhiker::OnBuilt() {
    StoryModeNPC::OnBuilt();
    // Kept from the time he is built, both as the parent to go back to and as the test of whether
    // he is seated.
    streetParent = GetNode().Parent();
}

void StoryModeHitchhiker::Activating() {
    StoryModeNPC::Activating();
    // He may still hang on the bike from his last ride when he is sent out again.
    LeaveSeat();
    state = States::Waiting;
    level = -1;
    arrowObject->Show();
}

// The base version is not called, as it would set him walking in a random direction. Wait runs at
// once so that his facing and the marker are right before the first Update.
void StoryModeHitchhiker::Activated() {
    Wait();
    myAnimator->SetBool("wave", true);
    DialogueEngine::AddClip(callOutClips);
}

void StoryModeHitchhiker::Update() {
    if (state == States::Waiting) Wait();
    if (state == States::OnBoard) Ride();
    // In the other states he is on his way to the bike, aboard or getting off, and must not be
    // hidden.
    if (state == States::Waiting || state == States::TookOffToStreet) HideWhenOffScreen();
}

void StoryModeHitchhiker::Wait() {
    FaceRider();
    // The marker has words on it, and must not turn with him.
    arrowObject->SetLocalScale({std::copysign(1.0f, GetNode().LocalScale().x), 1});
    // It fades while another fare rides, who leaves no room for him.
    arrowObject->SetOpacity(Rider().CurrentHitchhiker() ? kMarkerOpacityWhileSeatIsTaken : 1);
}

void StoryModeHitchhiker::GetOnBoard(float distance, Callback<> onDone) {
    StartRoutine(Board(distance, std::move(onDone)));
}

Routine StoryModeHitchhiker::Board(float distance, Callback<> onDone) {
    // Leaving Waiting takes him out of GetHitchhikersInArea and stops Update from turning or
    // hiding him during the walk.
    state = States::WalkingTowardsHero;
    arrowObject->Hide();
    // With the rider at 50 he walks to 49. The spot is worked out once, so the bike has to stand
    // until he is seated.
    const Vector3 street{Rider().X() - kJumpMetres, RidersLane().y, RidersLane().z + onTheBikeOffset.z};
    co_await WalkTo(street, walkingSpeed);

    state = States::OnBoarding;
    co_await Seconds{kPauseBeforeHopOnSeconds};
    myAnimator->SetTrigger("hopon");
    // Done before the jump, so the rider already has him while he is in the air.
    Rider().SetHitchhiker(*this);
    Mixer::Play(hopOnSound);
    DialogueEngine::AddClip(hopOnClips);
    co_await Jump(street, Rider().LaneManager().GetNode().WorldTransform().Apply(onTheBikeOffset), true);

    // On the bike's body, he pitches with it.
    SitOn(*Rider().bike->rearWheelTransform->Parent());
    state = States::OnBoard;
    // The leg is measured from here, so his walk and jump take nothing off the agreed distance.
    BeginLeg(distance);
    onDone();
}

Routine StoryModeHitchhiker::Jump(Vector3 street, Vector3 seat, bool isUp) {
    for (float time = 0; time < jumpDuration; time += Time::Delta()) {
        const float flow = isUp ? time / jumpDuration : 1 - time / jumpDuration;
        const float y = street.y + jumpCurve.Evaluate(flow) * (seat.y - street.y);
        GetNode().SetPosition({Lerp(street.x, seat.x, flow), y, street.z});
        co_await NextStep{};
    }
    GetNode().SetPosition(isUp ? seat : street);
}

void StoryModeHitchhiker::SitOn(Node& seat) {
    GetNode().SetParent(&seat, false);
    GetNode().SetLocalPosition(onTheBikeOffset);
    GetNode().SetLocalRotation(0);
    // Drops the lane's scale and any mirroring he brought from the street.
    GetNode().SetLocalScale({1, 1});
}

void StoryModeHitchhiker::LeaveSeat() {
    // Does nothing for someone already in the street, so Activating can call it whatever state he
    // was left in.
    if (GetNode().Parent() == streetParent.Get()) return;
    GetNode().SetParent(streetParent.Get());
    GetNode().SetLocalRotation(0);
    StandAt(GetNode().Position(), RidersLane().scale);
}

void StoryModeHitchhiker::BeginLeg(float distance) {
    legStartX = Rider().X();
    legDistance = distance;
}

void StoryModeHitchhiker::Ride() {
    const float travelled = Rider().X() - legStartX;
    // Checked before the division, so a leg of 0 ends at once. A leg of 100 begun at 250 ends at
    // 350; at 275 the bar, shown only once he has asked, stands at 0.75.
    if (travelled >= legDistance) return LosePatience();
    if (WantsToTakeOff()) Bubble().SetBarValue(1 - travelled / legDistance);
}

void StoryModeHitchhiker::LosePatience() {
    // From -1 the level goes to 0, 1 and 2, each a request with a new leg. When that last leg runs
    // out it becomes 3, which is past the end of the tables by level, and he jumps.
    if (++level < StoryModeParams::kPatienceLevels) return AskToBeLetOff();
    // His words may be lost in the street's, so the fare that goes with him is heard as well.
    Mixer::Play(lostSound);
    DialogueEngine::AddClip(jump);
    Rider().HitchhikerJumpedOff();
    TakeOff(nullptr);
}

void StoryModeHitchhiker::AskToBeLetOff() {
    const StoryModeGamePlay& run = *StoryModeGamePlay::Instance;
    BeginLeg(run.Params().dropOffColorDistances.at(level));
    // The lists by level may be shorter than the number of levels. A missing entry means no voice
    // here, and the run's generic words in the bubble below.
    if (level < std::ssize(reach)) DialogueEngine::AddClip(reach[level]);
    Mixer::Play(askSound);

    const bool hasOwnWords = level < std::ssize(takeOffDialogues) && !takeOffDialogues[level].IsEmpty();
    // A marked spot is used without an offset; otherwise the bubble hangs on his own node, 0.2
    // across and 2 up.
    Bubble().Activate(
        textBubblePos ? *textBubblePos : GetNode(), textBubblePos ? Vector3{} : kDefaultBubbleOffset,
        hasOwnWords ? takeOffDialogues[level].Shaped() : run.GetGenericTakeOffDialogues(level), level);
    Bubble().SetBarValue(1);
}

void StoryModeHitchhiker::TakeOff(Callback<> onDone) {
    StartRoutine(Alight(std::move(onDone)));
}

// He keeps his seat until he leaps, so that a bike which rides on does not leave him sitting on air.
Routine StoryModeHitchhiker::Alight(Callback<> onDone) {
    // Leaving OnBoard stops Ride, so no further leg can run out while he gets off.
    state = States::Reached;
    Bubble().Deactivate();
    Brake(false);
    myAnimator->SetTrigger("takeoff");
    co_await Seconds{kPauseBeforeTakeOffSeconds};

    LeaveSeat();
    Mixer::Play(takeOffSound);
    // Read after the pause and the change of parent, so he leaps from wherever the bike has
    // carried him by then.
    const Vector3 seat = GetNode().Position();
    const Vector3 street{seat.x - kJumpMetres, RidersLane().y, RidersLane().z + onTheBikeOffset.z};
    co_await Jump(street, seat, false);
    state = States::TookOffToStreet;
    onDone();
}

void StoryModeHitchhiker::Wheelie(bool isOn) {
    myAnimator->SetBool("wheelie", isOn);
}

void StoryModeHitchhiker::Brake(bool isOn) {
    myAnimator->SetBool("brake", isOn);
}

// He moves to the node from which Board worked out the seat. That is not his street parent, so the
// next Activating fetches him back through LeaveSeat.
void StoryModeHitchhiker::Crash() {
    Bubble().Deactivate();
    // He falls from where the seat is when the bike stands on both wheels.
    SitOn(Rider().LaneManager().GetNode());
    myAnimator->SetTrigger("crash");
}

}  // namespace zarvo
