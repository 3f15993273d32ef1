/*
 * Brings the rider of a bike run into the picture, passes the HUD's buttons to him and carries out
 * the story's two scripted endings. EnvironmentLoaded has PrepareHero make him, then parks him
 * behind the camera; RideIn, started once, rides him in, activates the HUD and lets the camera
 * follow. Button events pass only while IsHeroInPlayersHands holds. Both endings begin by setting
 * isActing, which shuts out the buttons and turns away a second ending.
 */
#include "ride/runs/bike_gameplay.h"

#include <utility>

#include "economy/store/store_db.h"
#include "platform/core/node.h"
#include "ride/camera/camera_manager.h"
#include "ride/hud/hud.h"
#include "ride/hud/hud_input.h"
#include "ride/hud/hud_scene.h"
#include "ride/passengers/companion.h"
#include "ride/riders/bike_hero_controller.h"
#include "ride/runs/gameplay.h"
#include "ride/voices/starting_dialogue.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "shell/scenes/scene_names.h"
#include "storyrun/line/story_line.h"
#include "world/environment.h"

namespace zarvo {

using namespace platform;

namespace {

constexpr float kGameOverDelaySeconds = 3;
constexpr float kRunUpMetres = 14;
constexpr float kRevSeconds = 0.5f;
constexpr float kOpeningLinesDelaySeconds = 1;
constexpr float kSettleSeconds = 0.1f;
constexpr float kCameraLetsGoSeconds = 0.75f;

// With 0 rounds left the item is still kept; the swap comes at -1. PrepareHero calls this before
// PrepareBike, which so finds the swap already done.
void TakeBackUnpaidItem() {
    const User& user = *User::CurrentUser;
    if (user.HasMorgageItem() && user.RoundsUntilNextPayment() < 0)
        StoreDB::Instance->SetSomeItemInsteadOfMorgageItem();
}

}  // namespace

void BikeGameplay::HUDLoaded() {
    Gameplay::HUDLoaded();
    HUD& hud = *HUD::Instance;
    // The buttons are hooked up before there is a rider. The check fails while baseHero is null,
    // so bikeHero is not touched too early.
    hud.OnFastButtonAction.Subscribe(this, [this](ButtonActionState state) {
        if (IsHeroInPlayersHands()) WheelieButton(state == ButtonActionState::Pressed);
    });
    hud.OnBrakeButtonAction.Subscribe(this, [this](ButtonActionState state) {
        if (IsHeroInPlayersHands()) BrakeButton(state == ButtonActionState::Pressed);
    });
    hud.OnHornButtonClick.Subscribe(this, [this] {
        if (IsHeroInPlayersHands()) bikeHero->Horn();
    });
    hud.Deactivate();
}

void BikeGameplay::WheelieButton(bool isPressed) {
    if (isPressed) {
        bikeHero->Wheelie();
    } else {
        bikeHero->EndWheelie();
    }
}

void BikeGameplay::BrakeButton(bool isPressed) {
    if (isPressed) {
        bikeHero->Brake();
    } else {
        bikeHero->EndBrake();
    }
}

void BikeGameplay::PrepareHero() {
    if (!currentEnvironment->musicClips.empty()) musicClips = currentEnvironment->musicClips;
    PlayRandomMusic();
    TakeBackUnpaidItem();
    bikeHero = &currentEnvironment->heroControllerTemplate.Instantiate<BikeHeroController>(&GetNode());
    SetHero(*bikeHero, kGameOverDelaySeconds);
    // Until RideIn sets followPlayer, his steps reach neither HeroMoved nor the camera, so he
    // rides the run-up past a still picture.
    bikeHero->OnMove.Subscribe(this, [this](Vector3 move) {
        if (!followPlayer) return;
        HeroMoved(move);
        FollowWithCamera(bikeHero->HeadTransform().Position());
    });
    PrepareBike(*bikeHero);
    TakeOnStoryCompanion();
}

void BikeGameplay::TakeOnStoryCompanion() {
    int total = 0;
    int remaining = 0;
    const Template passenger = GameController::Instance->currentStory->GetCurrentCompanion(total, remaining);
    if (!passenger) return;
    Companion& companion = passenger.Instantiate<Companion>(&GetNode());
    // A negative remainder marks a passenger whose metres are not counted; 0 still counts.
    if (remaining < 0) {
        companion.donotCountMeters = true;
    } else {
        // The story decides how far he rides, whatever his template says.
        companion.donotCountMeters = false;
        companion.totalMeters = total;
        companion.remainingMeters = remaining;
    }
    bikeHero->SetCompanion(companion);
}

void BikeGameplay::EnvironmentLoaded(Environment& environment) {
    Gameplay::EnvironmentLoaded(environment);
    const CameraManager& camera = *environment.cameraManager;
    bikeHero->SetDefaultLane(environment.DefaultLane);
    // With the rig at 100 and an offset of 3 he starts at 83, which leaves about 14 metres to ride
    // before RideIn finds his head at the offset.
    bikeHero->GetNode().SetX(camera.RigX() - camera.Offset().x - kRunUpMetres);
    bikeHero->isMoving = false;
    SceneLoaded();
    // The HUD's scene may have been ready before the rider existed, when ReadyToStart does
    // nothing, so it is asked again here.
    if (HudScene::Instance->IsReadyToStart()) ReadyToStart();
}

void BikeGameplay::ReadyToStart() {
    // The null test comes first, so that a call without a rider does not use up the single start.
    if (bikeHero && !std::exchange(hasBegunToEnter, true)) StartRoutine(RideIn());
}

Routine BikeGameplay::RideIn() {
    bikeHero->SayStartDialogue(kRevSeconds);
    HudScene::Instance->ShowGoalAtStart();
    bikeHero->Wheelie();
    co_await Seconds{kRevSeconds};
    bikeHero->isMoving = true;

    const Ref<CameraManager> camera = currentEnvironment->cameraManager;
    while (MetresBehindRig() > camera->Offset().x) co_await NextStep{};
    // If he dies on the way in, the HUD stays off and the camera does not start to follow.
    if (!bikeHero->IsAlive()) co_return;
    // In a rush the offset becomes the distance he really has, say 2.9 where 3 was awaited, so the
    // camera can stay where it is.
    camera->SetOffsetX(EntersInARush() ? MetresBehindRig() : camera->UsualOffsetX());
    if (!EntersInARush()) bikeHero->EndWheelie();
    bikeHero->isCounting = true;
    if (startDialogue) startDialogue->Play(kOpeningLinesDelaySeconds, 0);
    HUD::Instance->Activate();
    followPlayer = true;
}

float BikeGameplay::MetresBehindRig() const {
    return currentEnvironment->cameraManager->RigX() - bikeHero->HeadTransform().X();
}

void BikeGameplay::ShowNearMissEffect(Vector3 position) {
    User::CurrentUser->AddCoins(NearMissCoins());
    Gameplay::ShowNearMissEffect(position);
}

void BikeGameplay::TakeOverFromPlayer() {
    bikeHero->isActing = true;
    HUD::Instance->Deactivate();
}

void BikeGameplay::StopTheHero() {
    if (!IsHeroInPlayersHands()) return;
    TakeOverFromPlayer();
    bikeHero->EndWheelie();
    bikeHero->EndMove();
    bikeHero->Brake();
    // A brake of 2 seconds gives a wait of 2.1. The speed is zeroed before EndBrake, so the brake
    // is never off while normalSpeed still has its riding value.
    Invoke(bikeHero->BrakeDuration() + kSettleSeconds, [this] {
        bikeHero->AbsolutelyStop();
        bikeHero->normalSpeed = 0;
        bikeHero->EndBrake();
        GameController::Instance->KeepRoundOpen();
        HeroStopped();
    });
}

void BikeGameplay::StopTheCameraAndLetHeroExit() {
    if (!IsHeroInPlayersHands()) return;
    TakeOverFromPlayer();
    bikeHero->EndBrake();  // or he would never leave the picture
    bikeHero->EndMove();   // its balance is no longer in the player's hands
    HudScene::Instance->ShowCinematicLines();
    currentEnvironment->cameraManager->SetCameraKoefficent(0, kCameraLetsGoSeconds);
    // A view 20 wide at speed 10 gives 2 seconds, enough to cross the whole picture. This needs a
    // normalSpeed above zero.
    Invoke(currentEnvironment->View().width / bikeHero->normalSpeed, &BikeGameplay::HeroIsOut);
}

void BikeGameplay::HeroIsOut() {
    bikeHero->normalSpeed = 0;
    // The exit lets him leave on his back wheel, and the button's release no longer reaches him,
    // so the wheelie is ended here.
    bikeHero->EndWheelie();
    bikeHero->EndMove();
    GameController::Instance->KeepRoundOpen();
    StoryLine& story = *GameController::Instance->currentStory;
    // The finished session is handed to the story before the next run is loaded.
    story.GameDone(GameController::Instance->gameSession);
    story.LoadNextRun();
}

}  // namespace zarvo
