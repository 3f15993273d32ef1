#pragma once

#include "ride/windows/pause_window.h"
#include "shell/scenes/scene_base.h"

namespace zarvo {

class CinematicLines;
class DangerIndicator;
class GameOverMenu;
class HUD;
class PayMorgageWindow;
class QuestsDonePanel;

// The controller of the scene that holds a run's HUD and windows. It pauses the run, and leads through the
// windows at its end.
class HudScene : public SceneBase {
public:
    static inline platform::Ref<HudScene> Instance;

    void Describe(platform::Schema& schema) override;

    bool IsReadyToStart() const { return readyToStart; }
    // The road story's goal, as the run gets under way; only the normal run's HUD tells it.
    virtual void ShowGoalAtStart() {}

    // Finished quests, then a due instalment, then the statistics.
    void ShowGameOverMenu();
    void ShowCinematicLines();
    void HideCinematicLines();

    platform::Ref<HUD> hud;
    platform::Ref<DangerIndicator> dangerIndicator;
    platform::Ref<PayMorgageWindow> payMorgageWindow;

protected:
    void OnCreate() override { Instance = this; }
    void Start() override;

    // Shows whatever comes before the run, and calls ReadyToStart when that is over.
    virtual void Begin() = 0;
    void ReadyToStart();

    // The player chose Restart, MainMenu or Store.
    virtual void Leave(PauseWindow::PauseAction action) = 0;

private:
    void Pause();
    void Act(PauseWindow::PauseAction action);
    void EndRound();

    platform::Ref<GameOverMenu> gameOverMenu;
    platform::Ref<PauseWindow> pauseWindow;
    platform::Ref<platform::Node> menuBlackScreen;
    platform::Ref<CinematicLines> cinematicLines;
    platform::Ref<QuestsDonePanel> questDonePanel;
    bool readyToStart = false;
    bool hasRoundEnded = false;  // the end of the round has reached the game controller
};

}  // namespace zarvo
