/*
 * On start, a scene boots the game through Scene::LoadGame when there is no GameController, and
 * otherwise reports itself loaded. With manualLoad set, the curtain stays until something calls
 * SceneLoaded.
 */
#include "shell/scenes/scene_base.h"

#include "platform/content/schema.h"
#include "shell/game_controller.h"
#include "shell/scenes/scene.h"

namespace zarvo {

REGISTER_COMPONENT(SceneBase);

void SceneBase::Describe(platform::Schema& schema) {
    schema.Field("scene", scene);
    schema.Field("manualLoad", manualLoad);
}

void SceneBase::Start() {
    if (!IsGameRunning()) {
        Scene::LoadGame(scene, GetNode().SceneRoot().Name());
    } else if (!manualLoad) {
        SceneLoaded();
    }
}

void SceneBase::SceneLoaded() {
    Scene::LevelLoaded(scene);
}

bool SceneBase::IsGameRunning() {
    return static_cast<bool>(GameController::Instance);
}

}  // namespace zarvo
