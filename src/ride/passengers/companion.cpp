/*
 * Takes a passenger from waiting through his ride to getting off. HopOn seats him and notes the
 * run's distance, and Update compares the metres since then with those he had left, pays the fare
 * and has the rider drop him off. TakeOff returns him to his former parent, and WaitForNextRide
 * readies him for another ride. The state decides which steps and remarks apply.
 */
#include "ride/passengers/companion.h"

#include "economy/quests/quest_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "ride/bikes/bike.h"
#include "ride/hud/gameplay_ui.h"
#include "ride/hud/hud.h"
#include "ride/riders/bike_hero_controller.h"
#include "ride/riders/hero_lane_manager.h"
#include "ride/runs/gameplay.h"
#include "ride/voices/dialogue_engine.h"
#include "shell/players/user.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(Companion);

namespace {

constexpr int kShortestRideMetres = 200;
constexpr int kLongestRideMetres = 399;
constexpr int kRoadsideFareCoins = 6;

// Cuts off the fraction, and gives 0 when there is no HUD.
int RunMetres() {
    return HUD::Instance ? static_cast<int>(HUD::Instance->DistanceCovered()) : 0;
}

}  // namespace

void Companion::Describe(Schema& schema) {
    schema.Field("topOfHeadTransform", topOfHeadTransform);
    schema.Field("positionOffset", positionOffset);
    schema.Field("availableMoves", availableMoves);
    schema.Field("donotCountMeters", donotCountMeters);
    schema.Field("hopOnDialogues", hopOnDialogues);
    schema.Field("nearmissDialogues", nearmissDialogues);
    schema.Field("crashDialogues", crashDialogues);
    schema.Field("takeOffDialogues", takeOffDialogues);
    schema.Field("hopOnSound", hopOnSound);
    schema.Field("takeOffSound", takeOffSound);
    schema.Field("coins", coins);
}

void Companion::OnBuilt() {
    myAnimator = GetNode().Get<Animator>();
}

int Companion::DistanceCovered() const {
    return RunMetres() - startOffMeter;
}

void Companion::HopOn(BikeHeroController& hero) {
    // Has to come before the state changes below, since only a waiting passenger greets the rider.
    if (state == CompanionState::Waiting) DialogueEngine::AddClip(hopOnDialogues.Next());
    // Remembered on the first ride only, before SitOn makes the bike his parent, so that TakeOff
    // can put him back.
    if (!defaultParent) defaultParent = GetNode().Parent();
    state = CompanionState::OnTheBike;
    rider = &hero;
    SitOn(*hero.bike->rearWheelTransform->Parent());
    myAnimator->SetTrigger("HopOn");
    Mixer::Play(hopOnSound);
    startOffMeter = RunMetres();
    // A ride that was given its metres beforehand keeps them and its coins. Only at 0 are a length
    // and the roadside fare set here.
    if (remainingMeters != 0) return;
    totalMeters = remainingMeters = Random::Range(kShortestRideMetres, kLongestRideMetres + 1);
    coins = kRoadsideFareCoins;
}

void Companion::WaitForNextRide() {
    if (state != CompanionState::TakeOff) return;
    state = CompanionState::Waiting;
    // The 0 makes the next HopOn draw a new ride.
    totalMeters = remainingMeters = 0;
    GetNode().SetLocalPosition({});
    GetNode().SetLocalScale({1, 1});  // he got off facing the way he came
}

void Companion::SitOn(Node& seat) {
    Node& node = GetNode();
    node.SetParent(&seat, false);
    node.SetLocalPosition(positionOffset);
    node.SetLocalRotation(0);
    // Also undoes the mirroring that TakeOff leaves behind.
    node.SetLocalScale({1, 1});
}

void Companion::Update() {
    if (donotCountMeters || !GameplayUI::Instance || state != CompanionState::OnTheBike) return;
    // Picked up at 500 m with 250 m left, he rides on at 749 m and is due at 750 m. While the
    // rider is not alive, nobody pays or gets off.
    if (!rider->IsAlive() || DistanceCovered() < remainingMeters) return;
    if (coins > 0) {
        User::CurrentUser->AddCoins(coins);
        Gameplay::Instance->ShowCoinsInEnvironment(coins, GetNode().Position());
    }
    // This has to lead to TakeOff, which ends the OnTheBike state. While that state lasts, the
    // next Update would pay the fare again.
    rider->DropOffCompanion();
}

void Companion::TakeOff() {
    if (Gameplay::Instance) QuestManager::Instance->TakePassengersToDestination();
    myAnimator->SetTrigger("takeoff");
    GetNode().SetParent(defaultParent.Get());
    GetNode().SetLocalRotation(0);
    GetNode().SetLocalScale({-1, 1});
    Mixer::Play(takeOffSound);
    DialogueEngine::AddClip(takeOffDialogues.Next());
    // Set before OnTakeOff is raised, because WaitForNextRide does nothing in another state and a
    // listener may want to call it.
    state = CompanionState::TakeOff;
    OnTakeOff.Raise();
}

void Companion::NearMiss() {
    if (state == CompanionState::OnTheBike) DialogueEngine::AddClip(nearmissDialogues.Next());
}

void Companion::Crash() {
    // He falls from where the seat is when the bike stands on both wheels.
    if (rider) SitOn(rider->LaneManager().GetNode());
    myAnimator->SetTrigger("crash");
    if (state == CompanionState::OnTheBike) DialogueEngine::AddClip(crashDialogues.Next());
}

}  // namespace zarvo
