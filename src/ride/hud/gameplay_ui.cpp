/*
 * Leads the player through the start windows, and out of the run again. Begin shows the needed
 * items first when the story part asks for an item, then the offers; closing the offers settles
 * any chosen head start and calls ReadyToStart. Leave goes to the store, the main menu or a new
 * run.
 */
#include "ride/hud/gameplay_ui.h"

#include "economy/coins/start_offers_window.h"
#include "platform/content/schema.h"
#include "ride/hud/hud_scene.h"
#include "ride/indicators/phone_indicator.h"
#include "ride/riders/normal_hero_controller.h"
#include "ride/runs/gameplay.h"
#include "ride/runs/normal_game_play.h"
#include "ride/windows/map_indicator_panel.h"
#include "ride/windows/pause_window.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"
#include "shell/scenes/scene_names.h"
#include "storyrun/line/story_items_needed_window.h"
#include "storyrun/line/story_line.h"
#include "storyrun/line/story_panel.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(GameplayUI);

void GameplayUI::Describe(Schema& schema) {
    HudScene::Describe(schema);
    schema.Field("startOffersWindow", startOffersWindow);
    schema.Field("itemsNeededWindow", itemsNeededWindow);
    schema.Field("storyPanel", storyPanel);
    schema.Field("phoneIndicator", phoneIndicator);
    schema.Field("mapIndicatorPanel", mapIndicatorPanel);
}

void GameplayUI::OnCreate() {
    HudScene::OnCreate();
    Instance = this;
}

void GameplayUI::Begin() {
    phoneIndicator->Deactivate();
    phoneIndicator->OnDone.Subscribe(this, [] { NormalGamePlay::Instance->heroController->PickupPhone(); });
    // This panel is optional, so it is tested before use.
    if (mapIndicatorPanel) mapIndicatorPanel->Deactivate();

    // Subscribed before either window opens, since the start of the run hangs on this close.
    startOffersWindow->OnClose.Subscribe(this, &GameplayUI::OffersClosed);
    if (GameController::Instance->currentStory->CurrentStoryPart().type != StoryPartType::HaveItem) {
        return startOffersWindow->Activate();
    }
    itemsNeededWindow->OnClose.Subscribe(this, [this] { startOffersWindow->Activate(); });
    itemsNeededWindow->Activate();
}

void GameplayUI::OffersClosed() {
    const StartOffer* offer = startOffersWindow->SelectedOffer();
    // Only a run with a NormalGamePlay has a rider who can rush; without one, the offer's price
    // goes back to the player.
    if (offer && NormalGamePlay::Instance) {
        NormalGamePlay::Instance->heroController->Rush(offer->meters, offer->time);
    } else if (offer) {
        User::CurrentUser->RefundCoins(offer->price);  // there is no head start on foot
    }
    // By now the coins of a chosen offer have gone into the rush or been paid back, so none are
    // left over.
    User::CurrentUser->SetUnusedHeadStartCoins(0);
    ReadyToStart();
}

void GameplayUI::ShowGoalAtStart() {
    ShowStoryPanel();
}

void GameplayUI::ShowStoryPanel() {
    storyPanel->Activate();
}

void GameplayUI::Phone(const std::string& callerName) {
    phoneIndicator->Activate(callerName);
}

void GameplayUI::Leave(PauseWindow::PauseAction action) {
    if (action == PauseWindow::PauseAction::Restart) return Restart();
    // Whatever is neither Restart nor Store leads to the main menu.
    Scene::Load(action == PauseWindow::PauseAction::Store ? Scenes::Store : Scenes::MainMenu);
}

void GameplayUI::Restart() {
    // The movie goes before the choice by mode, and this path returns without stopping the music
    // here.
    if (!movieScene.empty()) return Scene::LoadMovie(movieScene);
    Gameplay::Instance->StopMusic();
    switch (GameController::Instance->Mode) {
        case GameMode::Normal:
        // In these two modes the story decides what is loaded, not the scene names used below.
        case GameMode::Moharram: return GameController::Instance->currentStory->LoadNextRun();
        case GameMode::Japan: return Scene::LoadGameplay(Environments::Japan, GameplayTypes::Normal);
        // Only the toolbox's level buttons lead to this run in the story mode: it starts again as it was.
        case GameMode::Story:
            return Scene::LoadGameplay(Scene::SelectedEnvironment(), Scene::SelectedGameplay());
    }
}

}  // namespace zarvo
