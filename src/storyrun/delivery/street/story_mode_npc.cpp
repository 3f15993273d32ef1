/*
 * Moves a person along the pavement and lets a customer bring his parcel to the bike. Update does
 * the ordinary walking, while BringParcel is a routine that takes over his position;
 * isGoingTowardsHero and the Standing behaviour keep the two from moving him at once. WalkTo and
 * the facing helpers also serve StoryModeHitchhiker.
 */
#include "storyrun/delivery/street/story_mode_npc.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "world/environment.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(StoryModeNPC);

namespace {

constexpr float kHurryFactor = 3;
constexpr float kHurryAnimationSpeed = 2;
constexpr float kMetresAheadOfRider = 2;
constexpr float kMetresBesideBike = 0.5f;

}  // namespace

void StoryModeNPC::Describe(Schema& schema) {
    EnvironmentObject::Describe(schema);
    schema.Field("type", type);
    schema.Field("walkingSpeed", walkingSpeed);
    schema.Field("height", height);
    schema.Field("scareClips", scareClips);
    schema.Field("givePackageClips", givePackageClips);
}

void StoryModeNPC::OnBuilt() {
    myAnimator = GetNode().Get<Animator>();
    player = GetNode().Get<AudioSource>();
}

void StoryModeNPC::Activating() {
    EnvironmentObject::Activating();
    // Both flags may be left from the last time he was sent out, and either would keep him from
    // walking.
    isScared = false;
    isGoingTowardsHero = false;
}

void StoryModeNPC::Activated() {
    const bool goesForward = Random::Index(2) == 0;
    myBehavior = goesForward ? Behavior::GoingForward : Behavior::GoingBackward;
    FaceRight(goesForward);
    myAnimator->SetSpeed(1);
    myAnimator->SetBool("isWalking", true);
    myAnimator->SetBool("hasBox", hasBox);
}

void StoryModeNPC::SetHasBox(bool value) {
    hasBox = value;
    myAnimator->SetBool("hasBox", value);
    // Losing the box does not set him walking again: a customer who has handed it over stays
    // standing until he is next activated.
    if (!hasBox) return;
    myAnimator->SetBool("isWalking", false);
    myBehavior = Behavior::Standing;
}

void StoryModeNPC::Update() {
    // The bike waits for him, so he must not vanish on the way.
    if (isGoingTowardsHero) return;
    // Hiding waits until his line has ended, even if he is off screen by then.
    if (!IsSayingDialogue()) HideWhenOffScreen();
    if (myBehavior == Behavior::Standing) {
        if (hasBox) FaceRider();
    } else if (!isScared) {
        MoveAt(myBehavior == Behavior::GoingForward ? walkingSpeed : -walkingSpeed);
    }
}

void StoryModeNPC::FaceRight(bool isRight) {
    // Mirrors only when the sign of his x scale is wrong, so it can be called at every step
    // without flipping him back and forth.
    if (isRight != (GetNode().LocalScale().x > 0)) Mirror();
}

void StoryModeNPC::FaceRider() {
    if (const HeroController* rider = Gameplay::CurrentHero()) FaceRight(rider->X() > X());
}

void StoryModeNPC::GoTowardsPlayer(Callback<> onDone) {
    myBehavior = Behavior::Standing;
    StartRoutine(BringParcel(std::move(onDone)));
}

Routine StoryModeNPC::BringParcel(Callback<> onDone) {
    const HeroController& rider = *Gameplay::CurrentHero();
    const LaneSpecification& place = Environment::Instance->lanes.at(rider.Lane());
    // He stops on the side he comes from: for a lane at y 2, someone at 1 goes to 1.5 and someone
    // at 3 to 2.5. His depth shifts by the same amount.
    const float side = GetNode().Position().y < place.y ? -kMetresBesideBike : kMetresBesideBike;
    const Vector3 target{rider.X() + kMetresAheadOfRider, place.y + side, place.z + side};

    isGoingTowardsHero = true;
    myAnimator->SetSpeed(kHurryAnimationSpeed);
    co_await WalkTo(target, walkingSpeed * kHurryFactor);
    myAnimator->SetSpeed(1);
    isGoingTowardsHero = false;
    // The box goes before onDone, so the callback finds him no longer a customer.
    SetHasBox(false);
    Say(givePackageClips);
    onDone();
}

Routine StoryModeNPC::WalkTo(Vector3 target, float metresPerSecond) {
    const Vector3 start = GetNode().Position();
    const float startScale = GetNode().LocalScale().y;
    // He ends in the rider's lane, so his size changes to that lane's scale along the way.
    const float targetScale = Environment::Instance->lanes.at(Gameplay::CurrentHero()->Lane()).scale;

    // Depth only orders the drawing, and is no way to walk.
    const float duration = (target - start).XY().Length() / metresPerSecond;
    myAnimator->SetBool("wave", false);
    myAnimator->SetBool("isWalking", true);
    // Six metres at 2 metres per second take 3 seconds, and after 1.5 he is halfway in both place
    // and size. The loop stops short of the end, so the StandAt after it puts him exactly on the
    // target, as it does when he is there already.
    for (float time = 0; time < duration; time += Time::Delta()) {
        StandAt(Lerp(start, target, time / duration), Lerp(startScale, targetScale, time / duration));
        FaceRight(target.x > start.x);
        co_await NextStep{};
    }
    StandAt(target, targetScale);
    FaceRight(true);
    myAnimator->SetBool("isWalking", false);
}

void StoryModeNPC::Scare() {
    // Stays set until Activating clears it, so he does not walk on after the fright.
    isScared = true;
    // Say starts the line and gives its length, so the listeners learn how long the curse lasts.
    OnCurse.Raise(type, Say(scareClips));
    myAnimator->SetTrigger("freakout");
}

bool StoryModeNPC::IsSayingDialogue() const {
    // Without an audio source he counts as silent, and Update may hide him.
    return player && player->IsPlaying();
}

// Gives the line's length in seconds.
float StoryModeNPC::Say(VoiceLines& lines) {
    const AudioClip line = lines.Next();
    // The audio source is used only when there is a clip, so a person without one must have no
    // voice lines.
    if (line) player->Play(line);
    return line.Length();
}

}  // namespace zarvo
