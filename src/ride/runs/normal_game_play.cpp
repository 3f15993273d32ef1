#include "ride/runs/normal_game_play.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "ride/bikes/bike.h"
#include "ride/hud/hud.h"
#include "ride/hud/hud_input.h"
#include "ride/hud/hud_scene.h"
#include "ride/riders/bike_hero_controller.h"
#include "ride/riders/normal_hero_controller.h"
#include "ride/runs/bike_gameplay.h"
#include "ride/stunts/move_balance_panel.h"
#include "shell/players/user.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(NormalGamePlay);

constexpr int kNearMissCoins = 3;

void NormalGamePlay::Describe(Schema& schema) {
    BikeGameplay::Describe(schema);
    schema.Field("moveBalancePanel", moveBalancePanel);
}

void NormalGamePlay::OnCreate() {
    BikeGameplay::OnCreate();
    Instance = this;
    moveBalancePanel->Deactivate();
}

void NormalGamePlay::HUDLoaded() {
    BikeGameplay::HUDLoaded();
    HUD& hud = *HUD::Instance;
    hud.OnCrashButtonAction.Subscribe(this, [this](ButtonActionState) { heroController->Crash(nullptr); });
    hud.OnGetHitButtonAction.Subscribe(this, [this](ButtonActionState) { heroController->GetHit(); });
    hud.OnMoveButtonAction.Subscribe(this, &NormalGamePlay::MoveButton);
    moveBalancePanel->OnFailed.Subscribe(this, [this] { heroController->EndMove(); });
}

void NormalGamePlay::PrepareBike(BikeHeroController& hero) {
    heroController = &hero.GetNode().Require<NormalHeroController>();
    // WIRE(roadstory): hero.bikeRider->OnPhonePickedUp starts the phone conversation.
    heroController->OnMoveRequest.Subscribe(this, &NormalGamePlay::MoveRequested);
    heroController->OnMoveEnded.Subscribe(this, [this] { moveBalancePanel->Deactivate(); });
    hero.SetBike(User::CurrentUser->InstantiateSelectedBike());
    User::CurrentUser->DressUp(*hero.heroDresser);
}

int NormalGamePlay::NearMissCoins() const {
    return kNearMissCoins;
}

bool NormalGamePlay::EntersInARush() const {
    return heroController->IsRushing();
}

void NormalGamePlay::WheelieButton(bool isPressed) {
    if (!heroController->IsDoingMove()) return BikeGameplay::WheelieButton(isPressed);
    moveBalancePanel->Push(MoveBalancePanel::UserAction::Accelerate, isPressed);
}

void NormalGamePlay::BrakeButton(bool isPressed) {
    if (!heroController->IsDoingMove()) return BikeGameplay::BrakeButton(isPressed);
    moveBalancePanel->Push(MoveBalancePanel::UserAction::Brake, isPressed);
}

void NormalGamePlay::MoveRequested(int moveNumber) {
    if (!heroController->DoMove(moveNumber)) return;
    moveBalancePanel->Activate(heroController->bike->GetNode());
    if (!User::CurrentUser->DoesKnowMoveBalance()) HUD::Instance->ShowMoveBalanceTutorial();
}

void NormalGamePlay::MoveButton(ButtonActionState state, int moveNumber) {
    if (state == ButtonActionState::Pressed) {
        heroController->DoMove(moveNumber);
    } else {
        heroController->EndMove();
    }
}

void NormalGamePlay::HeroStopped() {
    // WIRE(roadstory): DoTheActions instead.
    ActualGameOver();
}

void NormalGamePlay::GameOver() {
    // WIRE(roadstory): DoTheActions instead, when the current trigger waits for the crash.
    ActualGameOver();
}

void NormalGamePlay::ActualGameOver() {
    // WIRE(roadstory): StoryLine.GameDone(session) first, and StoryLine.CompanionAdded last.
    HudScene::Instance->ShowGameOverMenu();
}

}  // namespace zarvo
