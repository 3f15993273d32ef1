/*
 * Marks the story as ended as soon as the scene starts, then ignores taps until minWaitTime has
 * passed.
 */
#include "shell/menus/ending_scene_controller.h"

#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"
#include "storyrun/line/story_line.h"

namespace zarvo {

REGISTER_COMPONENT(EndingSceneController);

void EndingSceneController::Describe(platform::Schema& schema) {
    SceneBase::Describe(schema);
    schema.Field("minWaitTime", minWaitTime);
    schema.Action("Button_Click", [this] { Button_Click(); });
}

void EndingSceneController::Start() {
    SceneBase::Start();
    if (!IsGameRunning()) return;
    User::CurrentUser->SetIsStoryEnded(true);
    startTime = platform::Time::Now();
}

void EndingSceneController::Button_Click() const {
    // With a wait of 3 seconds, a tap at 2.9 does nothing and one at 3 goes on.
    if (platform::Time::Now() - startTime < minWaitTime) return;
    // The film is reported as seen only when the player leaves, not on arrival.
    if (IsGameRunning()) GameController::Instance->currentStory->FilmSeen();
    Scene::Load(Scenes::Credits);
}

}  // namespace zarvo
