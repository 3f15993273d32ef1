/*
 * Adds stunt moves and the story's closing scenes to the bike run. An accepted move request opens
 * the HUD's move panel, and during a move the two ride buttons work the balance panel instead of
 * the bike. A scripted stop and a crash that the story waits for both lead to DoTheActions, which
 * carries out the current trigger. ActualGameOver then closes the session and opens the menu, at
 * once or after the conversation.
 */
#include "ride/runs/normal_game_play.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "ride/bikes/bike.h"
#include "ride/bikes/bike_rider.h"
#include "ride/hud/gameplay_ui.h"
#include "ride/hud/hud.h"
#include "ride/hud/hud_input.h"
#include "ride/hud/hud_scene.h"
#include "ride/riders/bike_hero_controller.h"
#include "ride/riders/normal_hero_controller.h"
#include "ride/runs/bike_gameplay.h"
#include "ride/stunts/move_balance_panel.h"
#include "ride/voices/starting_dialogue.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "storyrun/line/story_line.h"
#include "world/environment.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(NormalGamePlay);

constexpr int kNearMissCoins = 3;
constexpr float kSecondsAfterConversation = 1;

void NormalGamePlay::Describe(Schema& schema) {
    BikeGameplay::Describe(schema);
    schema.Field("moveBalancePanel", moveBalancePanel);
}

void NormalGamePlay::OnCreate() {
    BikeGameplay::OnCreate();
    // The base has set Gameplay::Instance; this separate one has the exact type, through which the
    // balance panel finds heroController.
    Instance = this;
    moveBalancePanel->Deactivate();
}

void NormalGamePlay::HUDLoaded() {
    BikeGameplay::HUDLoaded();
    HUD& hud = *HUD::Instance;
    hud.OnCrashButtonAction.Subscribe(this, [this](ButtonActionState) { heroController->Crash(nullptr); });
    hud.OnGetHitButtonAction.Subscribe(this, [this](ButtonActionState) { heroController->GetHit(); });
    hud.OnMoveButtonAction.Subscribe(this, &NormalGamePlay::MoveButton);
    hud.OnMoveFailed.Subscribe(this, [this] { heroController->EndMove(); });
}

void NormalGamePlay::PrepareBike(BikeHeroController& hero) {
    // Kept in its own type for the buttons, the moves and EntersInARush; RideIn needs it, so it
    // must be set while the rider is being made.
    heroController = &hero.GetNode().Require<NormalHeroController>();
    // The template is read when he picks up, not now, because Do fills it in only when the trigger
    // runs.
    hero.bikeRider->OnPhonePickedUp.Subscribe(this, [this] { StartConversation(phoneConversationTemplate); });
    heroController->OnMoveRequest.Subscribe(this, &NormalGamePlay::MoveRequested);
    heroController->OnMoveEnded.Subscribe(this, [] { HUD::Instance->DeactivateMovePanel(); });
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
    // Bike or panel is chosen afresh at each press and each release, by whether a move is under
    // way at that moment.
    if (!heroController->IsDoingMove()) return BikeGameplay::WheelieButton(isPressed);
    isPressed ? moveBalancePanel->AccelerateOn() : moveBalancePanel->AccelerateOff();
}

void NormalGamePlay::BrakeButton(bool isPressed) {
    if (!heroController->IsDoingMove()) return BikeGameplay::BrakeButton(isPressed);
    isPressed ? moveBalancePanel->BrakeOn() : moveBalancePanel->BrakeOff();
}

void NormalGamePlay::MoveRequested(int moveNumber) {
    // A refused move opens no panel and shows no tutorial.
    if (!heroController->DoMove(moveNumber)) return;
    HUD::Instance->ActivateMovePanel();
    if (!User::CurrentUser->DoesKnowMoveBalance()) HUD::Instance->ShowMoveBalanceTutorial();
}

// Here the move lasts as long as the button is held, and a refusal needs no handling because no
// panel is opened.
void NormalGamePlay::MoveButton(ButtonActionState state, int moveNumber) {
    if (state == ButtonActionState::Pressed) {
        heroController->DoMove(moveNumber);
    } else {
        heroController->EndMove();
    }
}

void NormalGamePlay::HeroStopped() {
    DoTheActions();
}

void NormalGamePlay::GameOver() {
    // Called when the delay after his death is over. If the story was waiting for this crash, its
    // scene is played before the menu.
    if (GameController::Instance->currentStory->IsWaitingForCrash()) return DoTheActions();
    ActualGameOver();
}

void NormalGamePlay::DoTheActions() {
    if (startDialogue) startDialogue->Stop();
    SetMusicVolume(musicLowVolume);
    const StoryTrigger* trigger = GameController::Instance->currentStory->CurrentTrigger();
    if (!trigger) return ActualGameOver();
    // The actions must run before ActualGameOver, which reads the film and the companion that they
    // leave behind. With a conversation in the trigger, the game over is left to ConversationDone.
    for (const StoryTriggerAction& action : trigger->actions) Do(action);
    if (!trigger->HasConversation()) ActualGameOver();
}

void NormalGamePlay::Do(const StoryTriggerAction& action) {
    GameplayUI& ui = *GameplayUI::Instance;
    if (action.IsConversation()) ui.ShowCinematicLines();
    switch (action.type) {
        case StoryTriggerActionType::ConversationPhone:
            phoneConversationTemplate = action.conversationTemplate;
            // This only makes the phone call; the conversation starts when the rider's
            // OnPhonePickedUp is raised.
            return ui.Phone(action.phoneConversationCallerName);
        case StoryTriggerActionType::ConversationSomeOne:
            // With nobody to show, the conversation opens directly. Otherwise the environment gets
            // the figure, the conversation and the callback that leads on to the game over.
            if (!action.actionTemplate) return StartConversation(action.conversationTemplate);
            return currentEnvironment->ShowStoryHitchhiker(action.actionTemplate, action.conversationTemplate,
                                                           {this, &NormalGamePlay::ConversationDone});
        case StoryTriggerActionType::Movie: ui.movieScene = action.movie; return;
        // Only the name is remembered here; the story is told in ActualGameOver, once the round
        // has been handed in.
        case StoryTriggerActionType::AddCompanion: companionName = action.actionTemplate.Name(); return;
        default: return;  // the next run looks the others up
    }
}

void NormalGamePlay::StartConversation(const Template& conversation) {
    GameController::Instance->LoadConversation(conversation, {this, &NormalGamePlay::ConversationDone});
}

void NormalGamePlay::ConversationDone() {
    HudScene::Instance->HideCinematicLines();
    // Leaves a second between the end of the talk and the menu.
    Invoke(kSecondsAfterConversation, &NormalGamePlay::ActualGameOver);
}

void NormalGamePlay::ActualGameOver() {
    StoryLine& story = *GameController::Instance->currentStory;
    // The session is handed in first; the film and the new companion are reported to the story
    // after it. An empty name means that no action set one.
    story.GameDone(GameController::Instance->gameSession);
    const std::string& film = GameplayUI::Instance->movieScene;
    if (!film.empty()) story.OweFilm(film);
    HudScene::Instance->ShowGameOverMenu();
    if (!companionName.empty()) story.CompanionAdded(companionName);
}

}  // namespace zarvo
