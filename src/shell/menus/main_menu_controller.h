/*
 * Declares a scene that holds references to its windows, buttons and the nodes of each game mode,
 * next to its handlers. The handlers for a level, a place and a collected gift are static, so they
 * cannot reach those references by themselves and work from their arguments and shared objects.
 */
#pragma once

#include <map>
#include <vector>

#include "platform/content/display_text.h"
#include "shell/game_controller.h"
#include "shell/scenes/scene_base.h"

namespace platform {
class Animator;
}

namespace zarvo {

namespace QuarnGames {
class FetchGifts;
}

class ChooseLocationWindow;
class SettingsWindow;

// The main menu: starts a run or the story, leads to the other scenes, and pays gifts and promotion rewards.
class MainMenuController final : public SceneBase {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    void ShowItemsOf(GameMode mode);
    void StartStory_Click();
    void AwaitPromotion();
    void tovikAd();
    void EnterStory();
    static void StartButton_Click(int level);
    static void chooseLocationWindow_OnSelect(Environments environment);
    static void FetchGifts_OnCollected(int categoryIndex, int item);

    platform::Ref<SettingsWindow> settingsWindow;
    platform::Ref<ChooseLocationWindow> chooseLocationWindow;
    platform::Ref<QuarnGames::FetchGifts> fetchGiftsWindow;
    platform::Ref<platform::Animator> rateButtonAnimator;
    platform::Ref<platform::Node> storeButton;
    platform::Ref<platform::Node> quarnAdButtonObj;
    // One mode can own any number of nodes, and a node can be listed under several modes.
    std::map<GameMode, std::vector<platform::Ref<platform::Node>>> modeItems;
    platform::DisplayText storyFinishedMessage;
};

}  // namespace zarvo
