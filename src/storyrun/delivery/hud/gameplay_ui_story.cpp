/*
 * Runs the story HUD: Begin puts the panels away and starts the run after a delay, and the walking
 * controls then change with the courier's errand. Clicks are only passed on as events, so whoever
 * handles them must choose the next errand through ShowErrand. Leaving goes through the scene
 * router.
 */
#include "storyrun/delivery/hud/gameplay_ui_story.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "ride/indicators/text_bubble.h"
#include "shell/game_controller.h"
#include "shell/scenes/scene.h"
#include "storyrun/delivery/hud/delivery_indicator.h"
#include "storyrun/delivery/hud/packages_indicator.h"
#include "storyrun/delivery/story_mode_game_play.h"
#include "storyrun/line/story_panel.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(GameplayUIStory);

constexpr float kStartDelaySeconds = 1.5f;

void GameplayUIStory::Describe(Schema& schema) {
    HudScene::Describe(schema);
    schema.Field("storyPanel", storyPanel);
    schema.Field("deliveryIndicator", deliveryIndicator);
    schema.Field("packagesIndicator", packagesIndicator);
    schema.Field("textBubble", textBubble);
    schema.Field("pauseButton", pauseButton);
    schema.Field("walkingControls", walkingControls);
    schema.Field("dragHint", dragHint);
    schema.Field("deliverButton", deliverButton);
    schema.Field("bikeMarker", bikeMarker);
    schema.Field("hopOnButton", hopOnButton);
    schema.Action("HopOn_Click", [this] { OnHopOnClick.Raise(); });
    schema.Action("Deliver_Click", [this] { OnDeliverClick.Raise(); });
}

void GameplayUIStory::OnCreate() {
    HudScene::OnCreate();
    Instance = this;
    // Without a running game the story flag has to be set here, through a static call, as there is
    // no GameController instance to ask.
    if (!IsGameRunning()) GameController::SetIsTestingStoryMode(true);
}

void GameplayUIStory::Begin() {
    storyPanel->Deactivate();
    deliveryIndicator->Deactivate();
    textBubble->Deactivate();
    // This hides the pause button as well, so it stays away until ShowWalkingControls or
    // ShowPauseButton.
    HideWalkingControls();
    packagesIndicator->GetNode().SetShown(StoryModeGamePlay::CurrentGameplay() != DeliveryType::KavexBike);
    Invoke(kStartDelaySeconds, [this] { ReadyToStart(); });
}

void GameplayUIStory::ShowStoryPanel() {
    storyPanel->Activate();
}

void GameplayUIStory::ShowWalkingControls() {
    // The errand is set before the parent shows, so nothing left over from the last walk appears.
    ShowErrand(Errand::WalkToDropOff);
    walkingControls->Show();
    ShowPauseButton();
}

// Sets the four parts afresh on each call, so no errand needs undoing. WalkToBike, for example,
// shows the drag hint and the bike marker and hides both buttons. While walkingControls is hidden,
// the choice is kept but not seen.
void GameplayUIStory::ShowErrand(Errand errand) {
    dragHint->SetShown(errand == Errand::WalkToDropOff || errand == Errand::WalkToBike);
    deliverButton->SetShown(errand == Errand::Deliver);
    bikeMarker->SetShown(errand == Errand::WalkToBike);
    hopOnButton->SetShown(errand == Errand::HopOn);
}

void GameplayUIStory::HideWalkingControls() {
    walkingControls->Hide();
    pauseButton->Hide();
}

void GameplayUIStory::ShowPauseButton() {
    pauseButton->Show();
}

void GameplayUIStory::Leave(PauseWindow::PauseAction action) {
    if (action == PauseWindow::PauseAction::Restart) {
        // The music is stopped before the same story run is loaded again.
        Gameplay::Instance->StopMusic();
        Log("Restart");
        Scene::LoadGameplay(Environments::StoryTehran, GameplayTypes::StoryMode);
    } else if (action == PauseWindow::PauseAction::MainMenu) {
        Log("Main Menu");
        Scene::Load(Scenes::StoryLoader);
    } else {
        Log("There's no store in story mode");
    }
}

}  // namespace zarvo
