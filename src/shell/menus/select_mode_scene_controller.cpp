/*
 * Connects the menu's buttons to scene loads. A mode button stores its mode in GameController
 * before the main menu loads, while the back button loads the same scene and leaves the mode
 * alone.
 */
#include "shell/menus/select_mode_scene_controller.h"

#include "platform/content/schema.h"
#include "shell/game_controller.h"
#include "shell/scenes/scene.h"

namespace zarvo {
namespace {

void Choose(GameMode mode) {
    GameController::Instance->Mode = mode;
    Scene::Load(Scenes::MainMenu);
}

}  // namespace

REGISTER_COMPONENT(SelectModeSceneController);

void SelectModeSceneController::Describe(platform::Schema& schema) {
    SceneBase::Describe(schema);
    schema.Field("backButton", backButton);
    schema.Action("NormalVersionButton_Click", [] { Choose(GameMode::Normal); });
    schema.Action("JapanVersionButton_Click", [] { Choose(GameMode::Japan); });
    schema.Action("NewStoryVersion_Click", [] { Choose(GameMode::Story); });
    schema.Action("BackButton_Click", [] { Scene::Load(Scenes::MainMenu); });
}

void SelectModeSceneController::Start() {
    SceneBase::Start();
    if (!IsGameRunning()) return;
    // There is a way back only if the player came from the main menu, so the button stays hidden
    // after any other scene.
    backButton->SetShown(Scene::PrevScene() == Scenes::MainMenu);
}

}  // namespace zarvo
