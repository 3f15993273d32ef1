/*
 * Runs a bike rider frame by frame: Update builds up speed, moves the node, counts the step and
 * then checks the road, in that order. Calls such as Wheelie and Brake set flags that the next
 * step reads, and pass the event on to the bike, its rider and the companion. Derived classes fill
 * in the hooks between the stages. A bike has to be in place, from the schema or from SetBike,
 * before the road is checked, because the contact span is read from its wheels.
 */
#include "ride/riders/bike_hero_controller.h"

#include <algorithm>
#include <utility>

#include "economy/dressing/hero_dresser.h"
#include "economy/quests/quest_manager.h"
#include "economy/store/store_items.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "ride/bikes/bike.h"
#include "ride/bikes/bike_rider.h"
#include "ride/bikes/siren_alarm_bike.h"
#include "ride/hud/hud.h"
#include "ride/indicators/hichhiker_remaining_distance_indicator.h"
#include "ride/passengers/companion.h"
#include "ride/riders/hero_controller.h"
#include "ride/riders/hero_lane_manager.h"
#include "ride/runs/gameplay.h"
#include "ride/voices/dialogue_engine.h"
#include "shell/game_controller.h"
#include "shell/helpers/math_helper.h"
#include "shell/players/user.h"
#include "world/environment.h"
#include "world/obstacle.h"
#include "world/people/npc.h"
#include "world/streets/street_environment.h"
#include "world/wheel_tracks.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(BikeHeroController);

namespace {

constexpr float kHornReachMetres = 4;
constexpr float kSkidMarkDepth = 4.75f;
// Caps the start at 95% of the clip, so that braking again at full brake still starts before the
// clip's end.
constexpr float kLatestBrakeSoundStart = 0.95f;
constexpr float kNearMissRemarkChance = 0.25f;
constexpr int kBlinks = 6;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kFirstBlinkGapSeconds = 0.5f;

}  // namespace

void BikeHeroController::Describe(Schema& schema) {
    HeroController::Describe(schema);
    schema.Field("bike", bike);
    schema.Field("bikeRider", bikeRider);
    schema.Field("heroDresser", heroDresser);
    schema.Field("normalSpeed", normalSpeed);
    schema.Field("wheelieSpeed", wheelieSpeed);
    schema.Field("addingSpeed", addingSpeed);
    schema.Field("maxAdditionalSpeed", maxAdditionalSpeed);
    schema.Field("nearMissArea", nearMissArea);
    schema.Field("isInvincibleCheat", isInvincibleCheat);
    schema.Field("hornSound", hornSound);
    schema.Field("crashSound", crashSound);
    schema.Field("brakeSound", brakeSound);
    schema.Field("wheelieSound", wheelieSound);
    schema.Field("landSound", landSound);
    schema.Field("startClips", startClips);
    schema.Field("crashClips", crashClips);
    schema.Field("nearMissClips", nearMissClips);
    schema.Field("dropOffCompanionClips", dropOffCompanionClips);
}

void BikeHeroController::Start() {
    if (hornSound && User::CurrentUser) hornSound->SetClip(User::CurrentUser->GetSelectedHornClip());
}

// The old bike's node is destroyed here, so no one may keep using it. The brake times, HUD figures
// and siren come from SelectedBikeItem(), not from `newBike`, so the selection must already match
// the bike passed in.
void BikeHeroController::SetBike(Bike& newBike) {
    if (bike) bike->GetNode().Destroy();
    bike = &newBike;
    Node& node = newBike.GetNode();
    node.SetParent(&laneManager->GetNode(), false);
    node.SetLocalPosition({});
    node.SetLocalScale({1, 1});

    const BikeItemSrtuct& item = SelectedBikeItem();
    brakeDuration = item.bikeInfo.GetBrakeDuration();
    brakeRecoverDuration = item.bikeInfo.GetBrakeRecoveryDuration();
    if (HUD::Instance) HUD::Instance->SetBikeInfo(item.bikeInfo);
    // Assigned in both cases, so that a siren from the previous bike is not kept.
    sirenBike = item.hasSirenAlarm ? node.Get<SirenAlarmBike>() : nullptr;
}

float BikeHeroController::StartX() const {
    return bike->rearWheelTransform->X();
}

float BikeHeroController::EndX() const {
    return bike->frontWheelTransform->X();
}

Node& BikeHeroController::HeadTransform() const {
    return *bikeRider->headTransform;
}

Vector3 BikeHeroController::CameraFollowPosition() const {
    return bikeRider->GetNode().Position();
}

// Asking for a wheelie is not enough: the higher speed applies only once the bike reports being in
// the air.
float BikeHeroController::CurrentSpeed() const {
    return isDoingWheelie && bike->IsOnTheAir() ? wheelieSpeed : normalSpeed;
}

// OnMove is raised with a zero step while he is dead or standing, but not at all in the frame in
// which the road brings him down. Moving comes before meeting the road, so contacts are tested at
// the new position.
void BikeHeroController::Update() {
    float step = 0;
    if (IsAlive() && isMoving) {
        BuildUpSpeed();
        step = Advance();
        if (!isActing && Environment::Instance) {
            CountStep(step, isBraking, isDoingWheelie);
            Counted();
            if (!MeetTheRoad()) return;
        }
    }
    OnMove.Raise({step, 0, 0});
}

// Keeps growing while he brakes, because the brake scales the step and leaves the speed alone.
// Releasing it therefore brings back the full built-up speed.
void BikeHeroController::BuildUpSpeed() {
    additionalSpeed = std::min(additionalSpeed + Time::Delta() * addingSpeed, maxAdditionalSpeed);
}

// Only the unbraked step is rounded to a pixel; the brake then scales it, so 0.2 at a brakeAmount
// of 0.25 becomes 0.15. The speed is read before BrakeRamped(), so a speed changed in that hook
// counts from the next frame. The returned step is the braked one, which the distance and the
// wheels both use.
float BikeHeroController::Advance() {
    const float fullStep =
        MathHelper::RoundToNearestPixel(Time::Delta() * (CurrentSpeed() + AdditionalSpeed()));
    RampBrake();
    BrakeRamped();
    const float step = fullStep * (1 - brakeAmount);
    GetNode().Translate({step, 0, 0});
    if (bike) bike->RotateWheels(step);
    return step;
}

void BikeHeroController::RampBrake() {
    // A negative divisor makes the amount fall. With the default durations of 1 and 1.5, braking
    // for 0.3 s from zero gives 0.3, and another 0.3 s after release takes off 0.2, leaving 0.1.
    brakeAmount = Clamp01(brakeAmount + Time::Delta() / (isBraking ? brakeDuration : -brakeRecoverDuration));
    const Environment* road = Environment::Instance.Get();
    if (isBraking && road && road->wheelTracks) {
        road->wheelTracks->SetUp(bike->rearWheelTransform->Position(),
                                 road->lanes.at(lane).z + kSkidMarkDepth);
    }
}

// False when the road has brought him down.
bool BikeHeroController::MeetTheRoad() {
    // Coins come before the invincibility check, so he collects them even when nothing can hit
    // him. People and the rest of the lane are skipped along with the obstacles.
    TakeCoins();
    if (IsInvincible() || isActing) return true;
    // A crash ends the checks here, so a fallen rider meets nobody else in the lane.
    if (RunIntoObstacle()) return false;
    MeetWhatIsInLane();
    return !RunIntoObstacleBetweenLanes();
}

// SetLane has already stored the new lane, so the people scared are those beside him where he is
// going. A near miss needs an obstacle in the lane he left, within nearMissArea ahead of the front
// wheel, and a new lane that is free along his own length. With the default area of 2, one that
// starts 1.5 ahead counts and one that starts 2.5 ahead does not. Only the first obstacle is
// passed on, so a lane change gives one near miss at most.
void BikeHeroController::LaneChangedTo(int newLane, int prevLane) {
    HeroController::LaneChangedTo(newLane, prevLane);
    ScarePeople(StartX(), EndX());

    const Environment& road = *Environment::Instance;
    const auto dodged = road.GetObstaclesInTheWay(prevLane, StartX(), EndX() + nearMissArea);
    if (!dodged.empty() && road.GetObstaclesInTheWay(newLane, StartX(), EndX()).empty())
        StartRoutine(CountNearMiss(dodged.front(), newLane));
}

void BikeHeroController::ScarePeople(float startX, float endX) const {
    for (NPC* person : Environment::Instance->GetNPCsInTheWay(lane, startX, endX)) person->Scare();
}

Routine BikeHeroController::CountNearMiss(Ref<Obstacle> obstacle, int newLane) {
    // Waits a step before rewarding him, so that a crash straight after the dodge cancels the near
    // miss.
    co_await NextStep{};
    if (!IsAlive()) co_return;
    GameController::Instance->NearMiss();
    if (Random::Value() < kNearMissRemarkChance) DialogueEngine::AddClip(nearMissClips);
    QuestManager::Instance->NearMiss(StreetEnvironment::Instance->IndicesOfObstaclesLike(*obstacle));
    const LaneSpecification& place = Environment::Instance->lanes.at(obstacle->Lane());
    // The effect is raised by 1 when he went to a lower lane index: leaving lane 2 for lane 1
    // gives 1, leaving it for lane 3 gives 0.
    const float lift = newLane < obstacle->Lane() ? 1 : 0;
    Gameplay::Instance->ShowNearMissEffect(
        {obstacle->X() + 2 * obstacle->LeftX(), place.y + lift, place.z - 1});
    if (currentCompanion) currentCompanion->NearMiss();
}

// Runs from HeroController::Crash, when IsAlive() is already false and OnDie has not been raised
// yet. The brake sound is stopped because he may fall while braking.
void BikeHeroController::Crashed(Obstacle*) {
    if (crashSound) crashSound->Play();
    if (brakeSound) brakeSound->Stop();
    bike->Crash();
    bikeRider->Crash();
    DialogueEngine::AddClip(crashClips, true);
    if (currentCompanion) currentCompanion->Crash();
}

void BikeHeroController::Wheelie() {
    if (isBraking) return;
    isDoingWheelie = true;
    // The bonus starts again from zero with each wheelie; AdditionalSpeed() leaves it out once the
    // wheelie is over.
    wheelieAdditionalSpeed = 0;
    bike->Wheelie();
    bikeRider->Wheelie();
    if (wheelieSound) wheelieSound->Play();
    if (currentCompanion) currentCompanion->Wheelie();
}

void BikeHeroController::EndWheelie() {
    // The exchange clears the flag and tells whether a wheelie was on, so the landing sound is not
    // heard when this is called without one, or after a crash.
    if (std::exchange(isDoingWheelie, false) && IsAlive()) Mixer::Play(landSound);
    bike->EndWheelie();
    bikeRider->EndWheelie();
    if (currentCompanion) currentCompanion->EndWheelie();
}

void BikeHeroController::Brake() {
    // Refuses silently, so an override has to ask IsBraking() to learn whether the brake took
    // hold.
    if (isDoingWheelie) return;
    isBraking = true;
    bike->Brake();
    bikeRider->Brake();
    if (brakeSound) {
        // Starts the sound as far in as the brake already is: a 2 s clip at a brakeAmount of 0.4
        // starts at 0.8 s. This matters when he brakes again before the last braking has worn off.
        brakeSound->SetTime(brakeSound->Clip().Length() * std::min(brakeAmount, kLatestBrakeSoundStart));
        brakeSound->Play();
    }
    if (currentCompanion) currentCompanion->Brake();
}

// brakeAmount is not reset here; RampBrake() lets it fall over brakeRecoverDuration, so he regains
// his pace gradually.
void BikeHeroController::EndBrake() {
    isBraking = false;
    if (brakeSound) brakeSound->Stop();
    bike->EndBrake();
    bikeRider->EndBrake();
    if (currentCompanion) currentCompanion->EndBrake();
}

// People are scared from the front wheel to 4 metres ahead, in his own lane only. With a siren on
// the bike the horn clip stays silent, yet the cars, the people and the quest count still get the
// horn.
void BikeHeroController::Horn() {
    WarnCarsAhead();
    ScarePeople(EndX(), EndX() + kHornReachMetres);
    bike->Horn();
    if (hornSound && !HasSiren()) hornSound->Play();
    QuestManager::Instance->Horn(false);
}

void BikeHeroController::WarnCarsAhead() {
    StreetEnvironment::Instance->Horn(lane, X());
}

void BikeHeroController::GetHit() {
    bike->GetHit();
    bikeRider->GetHit();
    if (currentCompanion) currentCompanion->GetHit();
}

void BikeHeroController::PickupPhone() {
    bikeRider->PickupPhone();
}

// With a positive delay the clip is handed to the dialogue engine only when the time is up, not
// queued now.
void BikeHeroController::SayStartDialogue(float delay) {
    if (delay <= 0) return DialogueEngine::AddClip(startClips);
    Invoke(delay, [this] { DialogueEngine::AddClip(startClips); });
}

void BikeHeroController::AbsolutelyStop() {
    additionalSpeed = wheelieAdditionalSpeed = 0;
    SetEnabled(false);
}

bool BikeHeroController::IsReadyForTakingCompanion() const {
    return !HasCompanion() && !isDoingWheelie && bike->IsGrounded();
}

// The seat is marked as taken before HopOn(), so HasCompanion() is already true for whatever that
// call triggers.
bool BikeHeroController::SetCompanion(Companion& companion) {
    if (HasCompanion()) return false;
    currentCompanion = &companion;
    companion.HopOn(*this);
    if (HUD::Instance) HUD::Instance->distanceIndicator->Activate(companion);
    return true;
}

void BikeHeroController::DropOffCompanion() {
    if (!HasCompanion()) return;
    if (HUD::Instance) HUD::Instance->distanceIndicator->Deactivate();
    // Empties the seat before TakeOff() runs, so the hero already counts as free while the
    // companion leaves.
    std::exchange(currentCompanion, nullptr)->TakeOff();
    DialogueEngine::AddClip(dropOffCompanionClips);
}

Routine BikeHeroController::Blink() {
    isInvincible = true;
    float gap = kFirstBlinkGapSeconds;
    for (int blink = 1; blink <= kBlinks; ++blink, gap /= 2) {
        GetNode().SetOpacity(0);
        co_await Seconds{kBlinkSeconds};
        GetNode().SetOpacity(1);
        if (blink < kBlinks) co_await Seconds{gap};
    }
    isInvincible = false;
}

}  // namespace zarvo
