/*
 * Runs the chase from loading to the menu at its end. The runner stays frozen until the
 * environment is there and the start windows are done; the two may finish in either order, so
 * ReadyToStart checks for itself whether it can begin. A second later the donkey and the thief are
 * put on the road. The runner then asks this object what he touches as he runs, and GameOver picks
 * between ending the round and playing the story's actions.
 */
#include "ride/chase/chasing_game_play.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "ride/camera/camera_manager.h"
#include "ride/chase/bike_thief.h"
#include "ride/chase/donkey.h"
#include "ride/chase/runner_hero_controller.h"
#include "ride/hud/hud.h"
#include "ride/hud/hud_scene.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "storyrun/line/story_line.h"
#include "world/environment.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(ChasingGamePlay);

constexpr float kGameOverDelaySeconds = 1.5f;
constexpr float kDonkeyDelaySeconds = 1;
constexpr float kDonkeyX = 30;
constexpr float kThiefLeadMetres = 6;
constexpr int kChaseLane = 1;
constexpr int kNearMissCoins = 10;

void ChasingGamePlay::Describe(Schema& schema) {
    Gameplay::Describe(schema);
    schema.Field("heroController", heroController);
    schema.Field("donkey", donkey);
    schema.Field("bikeThief", bikeThief);
}

void ChasingGamePlay::OnCreate() {
    Gameplay::OnCreate();
    Instance = this;
    // Being disabled also marks the chase as not yet started: ReadyToStart returns at once when he
    // is enabled.
    heroController->SetFrozen(true);
}

void ChasingGamePlay::HUDLoaded() {
    Gameplay::HUDLoaded();
    HUD& hud = *HUD::Instance;
    hud.ShowControlsOnFoot();
    hud.OnFastButtonAction.Subscribe(this, [this](ButtonActionState state) {
        state == ButtonActionState::Pressed ? heroController->GoFast() : heroController->GoSlow();
    });
    hud.OnHornButtonClick.Subscribe(this, [this] { heroController->Horn(); });
    hud.OnCrashButtonAction.Subscribe(this, [this](ButtonActionState) { heroController->Crash(nullptr); });
    Log("events filled");
}

void ChasingGamePlay::PrepareHero() {
    bikeThief->SetBike(User::CurrentUser->InstantiateSelectedBike());
    User::CurrentUser->DressUp(*heroController->heroDresser);
    SetHero(*heroController, kGameOverDelaySeconds);
    // The step itself is ignored and the position read afresh, so the camera also follows during a
    // jump, when the raised step may be zero.
    heroController->OnMove.Subscribe(
        this, [this](Vector3) { FollowWithCamera(heroController->CameraFollowPosition()); });
}

void ChasingGamePlay::EnvironmentLoaded(Environment& environment) {
    Gameplay::EnvironmentLoaded(environment);
    heroController->SetDefaultLane(environment.DefaultLane);
    bikeThief->SetDefaultLane(environment.DefaultLane);
    // Keeps the gap that the two have at this moment, so the first follow makes no jump: a rig at
    // 5 and a runner at 2 give 3, and 2 + 3 is where the rig already stands.
    environment.cameraManager->SetOffsetX(environment.cameraManager->RigX() - heroController->X());
    if (HudScene::Instance->IsReadyToStart()) ReadyToStart();
}

// He waits for the start windows, or he would run into something behind them.
void ChasingGamePlay::ReadyToStart() {
    if (!currentEnvironment || heroController->IsEnabled()) return;
    heroController->SetFrozen(false);
    bikeThief->StartMoving();
    HudScene::Instance->ShowGoalAtStart();
    Invoke(kDonkeyDelaySeconds, &ChasingGamePlay::TestActivateDonkey);
}

void ChasingGamePlay::TestActivateDonkey() {
    donkey->Activate(kDonkeyX, kChaseLane);
    // Measured from where the runner is by now: at 7 he gets the thief at 13.
    bikeThief->Activate(heroController->X() + kThiefLeadMetres, kChaseLane);
}

Donkey* ChasingGamePlay::GetDonkeyInTheWay(int lane, float startX, float endX) const {
    return donkey->IsActive() && donkey->IsInContactArea(lane, startX, endX) ? donkey.Get() : nullptr;
}

BikeThief* ChasingGamePlay::GetThiefInTheWay(int lane, float startX, float endX) const {
    // A caught thief can still be active on the screen, so being alive is asked as well.
    const bool isRiding = bikeThief->IsActive() && bikeThief->IsAlive();
    return isRiding && bikeThief->IsInContactArea(lane, startX, endX) ? bikeThief.Get() : nullptr;
}

int ChasingGamePlay::NearMissCoins() const {
    return kNearMissCoins;
}

void ChasingGamePlay::GameOver() {
    GameController& game = *GameController::Instance;
    if (game.currentStory->IsWaitingForCrash()) return DoTheActions();
    game.currentStory->GameDone(game.gameSession);
    HudScene::Instance->ShowGameOverMenu();
}

// The round is not committed on this path.
void ChasingGamePlay::DoTheActions() {
    Log("Do the actions");
    const Callback<> done{this, &ChasingGamePlay::ConversationDone};
    const StoryTrigger& trigger = *GameController::Instance->currentStory->CurrentTrigger();
    for (const StoryTriggerAction& action : trigger.actions) {
        // Without an actionTemplate there is nobody to show on the road, and the action falls
        // through to the test for a conversation.
        if (action.type == StoryTriggerActionType::ConversationSomeOne && action.actionTemplate) {
            currentEnvironment->ShowStoryHitchhiker(action.actionTemplate, action.conversationTemplate, done);
        } else if (action.IsConversation()) {
            GameController::Instance->LoadConversation(action.conversationTemplate, done);
        }
    }
    // ConversationDone opens the menu after a conversation; with none, nothing would call it.
    if (!trigger.HasConversation()) HudScene::Instance->ShowGameOverMenu();
}

void ChasingGamePlay::ConversationDone() {
    Log("Game Over Menu");
    HudScene::Instance->ShowGameOverMenu();
}

}  // namespace zarvo
