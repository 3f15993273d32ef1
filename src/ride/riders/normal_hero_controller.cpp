/*
 * Adds rushes, tricks called moves, coins for the user and spoken remarks to the bike rider. It
 * works mostly through the base class's hooks: BuildUpSpeed ends a rush and feeds the wheelie
 * bonus, Counted pays for a move in progress, and MeetWhatIsInLane handles people and move places.
 * Lane changes and crashes end a running move before the base class reacts.
 */
#include "ride/riders/normal_hero_controller.h"

#include <algorithm>

#include "economy/store/store_categories.h"
#include "economy/store/store_db.h"
#include "economy/store/store_items.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "ride/bikes/bike.h"
#include "ride/bikes/bike_rider.h"
#include "ride/bikes/siren_alarm_bike.h"
#include "ride/hud/hud.h"
#include "ride/passengers/companion.h"
#include "ride/riders/bike_hero_controller.h"
#include "ride/runs/gameplay.h"
#include "ride/voices/dialogue_engine.h"
#include "ride/voices/voice_lines.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "world/environment.h"
#include "world/obstacle.h"
#include "world/people/npc.h"
#include "world/people/npc_type.h"
#include "world/pickups/move_place.h"
#include "world/streets/normal_gameplay_environment.h"
#include "world/streets/street_environment.h"
#include "world/traffic/car_type.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(NormalHeroController);

namespace {

constexpr int kMoveCoins = 3;
constexpr float kSecondsPerMoveAward = 1;
constexpr float kSecondsBetweenHornRemarks = 5;

}  // namespace

void NormalHeroController::Describe(Schema& schema) {
    BikeHeroController::Describe(schema);
    schema.Field("wheelieAddingSpeed", wheelieAddingSpeed);
    schema.Field("wheelieSwitchLaneAddingSpeed", wheelieSwitchLaneAddingSpeed);
    schema.Field("maxWheelieAdditionalSpeed", maxWheelieAdditionalSpeed);
    schema.Field("rushObject", rushObject);
    schema.Field("apologyClips", apologyClips);
    schema.Field("apaologyToAnimalsClip", apaologyToAnimalsClip);
    schema.Field("moveClips", moveClips);
    schema.Field("minibusClips", minibusClips);
    schema.Field("nissanClips", nissanClips);
    schema.Field("peykanClips", peykanClips);
    schema.Field("othersClips", othersClips);
}

const BikeItemSrtuct& NormalHeroController::SelectedBikeItem() const {
    return StoreDB::Instance->Bikes().at(User::CurrentUser->GetSelectedItem(StoreCategories::Bikes));
}

// A rush replaces both the normal and the wheelie speed, but AdditionalSpeed() still comes on top.
float NormalHeroController::CurrentSpeed() const {
    return IsRushing() ? rushSpeed : BikeHeroController::CurrentSpeed();
}

bool NormalHeroController::IsSirenAlarmOn() const {
    return HasSiren() && SirenBike()->IsSirenAlarmOn();
}

bool NormalHeroController::IsReadyForTakingCompanion() const {
    return !IsDoingMove() && BikeHeroController::IsReadyForTakingCompanion();
}

void NormalHeroController::BuildUpSpeed() {
    // Checked before the step, so a finished rush no longer drives this frame. The length is
    // measured by the HUD's distance: a 100 metre rush begun at 250 ends once 350 is reached.
    if (IsRushing() &&
        HUD::Instance->DistanceCovered() - startDistanceCovered >= static_cast<float>(rushTillMeters))
        EndRush();
    BikeHeroController::BuildUpSpeed();
    AddWheelieSpeed(Time::Delta() * wheelieAddingSpeed);
}

// Does nothing outside a wheelie, so callers need not check. The bonus never passes
// maxWheelieAdditionalSpeed.
void NormalHeroController::AddWheelieSpeed(float amount) {
    if (IsDoingWheelie())
        wheelieAdditionalSpeed = std::min(wheelieAdditionalSpeed + amount, maxWheelieAdditionalSpeed);
}

// 100 metres in 5 seconds give a rushSpeed of 20. Any additional speed shortens the real time,
// since the distance decides the end.
void NormalHeroController::Rush(int meters, float time) {
    if (meters <= 0 || time <= 0) return;
    rushTillMeters = meters;
    rushSpeed = static_cast<float>(meters) / time;
    startDistanceCovered = HUD::Instance->DistanceCovered();
    isInvincible = true;
    rushObject->Show();
}

void NormalHeroController::EndRush() {
    rushTillMeters = -1;
    EndWheelie();
    // isInvincible is left on from the rush; Blink() clears it when the flicker ends, so there is
    // no unprotected moment in between.
    StartRoutine(Blink());
    rushObject->Hide();
}

void NormalHeroController::Brake() {
    BikeHeroController::Brake();
    // The base class ignores the brake during a wheelie, hence the question. Only the rushObject
    // is hidden; the rush itself goes on until its distance is covered.
    if (IsBraking()) rushObject->Hide();
}

void NormalHeroController::CoinTaken(int value) {
    User::CurrentUser->AddCoins(value);
}

void NormalHeroController::Counted() {
    if (!IsDoingMove()) return;
    moveCoinTime += Time::Delta();
    if (moveCoinTime < kSecondsPerMoveAward) return;
    // Any excess is dropped: with frames of 0.3 s the award comes at 1.2 s and the next count
    // starts from zero.
    moveCoinTime = 0;
    Gameplay::Instance->ShowCoinsInEnvironment(kMoveCoins, bike->rearWheelTransform->Position());
    User::CurrentUser->AddCoins(kMoveCoins);
}

void NormalHeroController::MeetWhatIsInLane() {
    for (NPC* person : Environment::Instance->GetNPCsInTheWay(lane, StartX(), EndX())) {
        // A wheelie scares people before the contact is handled, so DoInteract() meets them
        // already scared.
        if (!person->IsScared() && IsDoingWheelie()) person->Scare();
        person->DoInteract();
    }
    // A place is ignored while a move is on, so riding over one cannot restart or replace it.
    if (IsDoingMove() || !NormalGameplayEnvironment::Instance) return;
    if (const MovePlace* pad =
            NormalGameplayEnvironment::Instance->GetMovePlaceInTheWay(lane, StartX(), EndX()))
        MoveRequest(pad->MoveNumber());
}

void NormalHeroController::LaneChangedTo(int newLane, int prevLane) {
    // The move ends before the lane is animated; the bonus on the next line is given only in a
    // wheelie.
    EndMove();
    AddWheelieSpeed(wheelieSwitchLaneAddingSpeed);
    BikeHeroController::LaneChangedTo(newLane, prevLane);
}

void NormalHeroController::Crashed(Obstacle* obstacle) {
    if (obstacle) {
        Log("crashed into {}, my lane={}, obstacle lane={}", obstacle->GetNode().Name(), lane,
            obstacle->Lane());
    } else {
        Log("crashed into null");
    }
    // Ends the move first, so that the bike, rider and companion leave it before they are told to
    // crash.
    EndMove();
    BikeHeroController::Crashed(obstacle);
    GameController::Instance->Crash(obstacle);
}

// Returns false, with nothing changed, if the companion forbids the move. A wheelie or braking is
// ended first, so neither goes on underneath the move.
bool NormalHeroController::DoMove(int number) {
    if (currentCompanion && !currentCompanion->IsMoveAllowed(number)) {
        Log("move number {} is not allowed by companion {}", number, currentCompanion->GetNode().Name());
        return false;
    }
    if (IsDoingWheelie()) EndWheelie();
    if (IsBraking()) EndBrake();
    moveNumber = number;
    bike->DoMove(number);
    bikeRider->DoMove(number);
    if (currentCompanion) currentCompanion->DoMove(number);
    DialogueEngine::AddClip(moveClips);
    return true;
}

void NormalHeroController::EndMove() {
    if (!IsDoingMove()) return;
    // Cleared before anyone is told, so listeners of OnMoveEnded already see no move. The check
    // above makes repeated calls harmless.
    moveNumber = kNoMove;
    bike->EndMove();
    bikeRider->EndMove();
    if (currentCompanion) currentCompanion->EndMove();
    OnMoveEnded.Raise();
}

// The horn reaches the cars on each call; only the remark is limited.
void NormalHeroController::SayDialogueRegardingForwardCar() {
    const CarType nearest = StreetEnvironment::Instance->Horn(lane, X());
    if (Time::Now() - lastHornDialogTime <= kSecondsBetweenHornRemarks) return;
    // The wait restarts even if the car has no lines: after a horn at a police car at 10 s, a
    // minibus at 13 s gets no remark.
    lastHornDialogTime = Time::Now();
    if (const VoiceLines* lines = LinesAbout(nearest)) DialogueEngine::AddClip(*lines);
}

// Null means that he stays silent; a car type not named here gets the general lines.
const VoiceLines* NormalHeroController::LinesAbout(CarType car) const {
    switch (car) {
        case CarType::Minibus: return &minibusClips;
        case CarType::Nissan: return &nissanClips;
        case CarType::Peykan: return &peykanClips;
        case CarType::Police:
        case CarType::None:
        case CarType::Motor3Wheels:
        case CarType::JapanVannette:
        case CarType::JapanVolex: return nullptr;
        default: return &othersClips;
    }
}

void NormalHeroController::Apology(NPCType type, float wait) {
    if (type == NPCType::MardIsfahani || type == NPCType::ZanIsfahani) return;
    const bool isAnimal = type == NPCType::Khoroos || type == NPCType::Morgh || type == NPCType::Sag;
    // The line is picked now and captured by value, then spoken once the cursing, `wait` seconds
    // long, is over.
    Invoke(wait, [line = (isAnimal ? apaologyToAnimalsClip : apologyClips).Any()] {
        DialogueEngine::AddClip(line);
    });
}

}  // namespace zarvo
