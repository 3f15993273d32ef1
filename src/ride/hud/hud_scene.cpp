/*
 * Leads a run's HUD scene from its start to the player's choice to leave. Start fills the HUD,
 * tells Gameplay and hides the windows before it hands over to Begin, which a derived scene
 * supplies. The pause window and the game over menu both report to Act. At the end of a round,
 * ShowGameOverMenu and EndRound open the windows one after another, each on the close of the one
 * before.
 */
#include "ride/hud/hud_scene.h"

#include <utility>

#include "economy/coins/coins_board.h"
#include "economy/instalments/pay_morgage_window.h"
#include "economy/quests/quest_manager.h"
#include "economy/quests/quests_done_panel.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "ride/hud/hud.h"
#include "ride/indicators/danger_indicator.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "ride/windows/cinematic_lines.h"
#include "ride/windows/game_over_menu.h"
#include "ride/windows/pause_window.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"
#include "shell/scenes/scene_base.h"
#include "shell/scenes/scene_names.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(HudScene);

void HudScene::Describe(Schema& schema) {
    SceneBase::Describe(schema);
    schema.Field("hud", hud);
    schema.Field("dangerIndicator", dangerIndicator);
    schema.Field("gameOverMenu", gameOverMenu);
    schema.Field("questDonePanel", questDonePanel);
    schema.Field("payMorgageWindow", payMorgageWindow);
    schema.Field("pauseWindow", pauseWindow);
    schema.Field("menuBlackScreen", menuBlackScreen);
    schema.Field("cinematicLines", cinematicLines);
}

void HudScene::Start() {
    // Without a running game the Gameplay scene is loaded instead, and none of the set-up below
    // takes place.
    if (!IsGameRunning()) return Scene::LoadGame(Scenes::Gameplay);
    SceneBase::Start();
    hud->SetDistanceCovered(GameController::Instance->gameSession.Distance());
    Gameplay::Instance->HUDLoaded();

    pauseWindow->OnAction.Subscribe(this, &HudScene::Act);
    gameOverMenu->OnAction.Subscribe(this, &HudScene::Act);
    hud->OnPauseClick.Subscribe(this, &HudScene::Pause);
    menuBlackScreen->Hide();
    cinematicLines->Deactivate();
    pauseWindow->Deactivate();
    gameOverMenu->Deactivate();
    dangerIndicator->Deactivate();
    // Comes last, so that nothing it shows is hidden again by the lines above.
    Begin();
}

void HudScene::ReadyToStart() {
    readyToStart = true;
    Gameplay::Instance->ReadyToStart();
}

void HudScene::Pause() {
    Time::SetScale(0);
    pauseWindow->Activate();
}

// A choice in the pause window finds the round still open, so hasRoundEnded turns true and
// GameLeft is called. After EndRound the flag is already true, and the game controller does not
// hear of a second end.
void HudScene::Act(PauseWindow::PauseAction action) {
    // Undoes the 0 set by Pause for every choice, so that leaving does not take the frozen time
    // along.
    Time::SetScale(1);
    if (action == PauseWindow::PauseAction::Resume) return pauseWindow->Deactivate();

    // The run goes on while the curtain closes, and must not end a second way meanwhile.
    if (HeroController* hero = Gameplay::CurrentHero()) hero->isActing = true;
    // A round that is left before its end is over for the quests all the same.
    if (!std::exchange(hasRoundEnded, true)) GameController::Instance->GameLeft();
    Leave(action);
}

void HudScene::ShowGameOverMenu() {
    menuBlackScreen->Show();
    const QuestManager::RoundEnd round = QuestManager::Instance->PayFinishedQuests();
    if (!round.HasFinishedQuest()) return EndRound();
    questDonePanel->OnClose.Subscribe(this, [this] {
        // The handler removes itself, so a later close of the same panel cannot end the round
        // again.
        questDonePanel->OnClose.Unsubscribe(this);
        EndRound();
    });
    questDonePanel->Activate(round);
}

void HudScene::EndRound() {
    hasRoundEnded = true;
    GameController::Instance->GameEnded();
    const User& user = *User::CurrentUser;
    // The menu opens at once without a mortgaged item or with, say, 2 rounds still to go. At 0
    // rounds the payment window comes first, and its close opens the menu.
    if (!user.HasMorgageItem() || user.RoundsUntilNextPayment() != 0) return gameOverMenu->Activate();
    payMorgageWindow->OnClose.Subscribe(this, [this] { gameOverMenu->Activate(); });
    payMorgageWindow->Activate();
}

void HudScene::ShowCinematicLines() {
    cinematicLines->ComeIn();
    CoinsBoard::Instance->Hide();
}

void HudScene::HideCinematicLines() {
    cinematicLines->GoOut();
    CoinsBoard::Instance->Show();
}

}  // namespace zarvo
