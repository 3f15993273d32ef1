/*
 * Starts the current conversation shortly after the scene opens and closes the scene when it is
 * over. Dialog signals the end through OnDone, and ConversationDone then unloads the scene and
 * calls the callback held in OnDoneMethod.
 */
#include "storyscene/dialog/dialog_scene_controller.h"

#include "platform/content/scene_loader.h"
#include "platform/content/schema.h"
#include "platform/core/per_game.h"
#include "shell/game_controller.h"
#include "shell/scenes/scene.h"
#include "storyscene/dialog/conversation.h"
#include "storyscene/dialog/dialog.h"

namespace zarvo {
namespace {

constexpr float kStartDelaySeconds = 0.5f;

struct Completion {
    platform::Callback<> method;
};

}  // namespace

REGISTER_COMPONENT(DialogSceneController);

platform::Callback<>& DialogSceneController::OnDoneMethod() {
    return platform::PerGame<Completion>().method;
}

void DialogSceneController::Describe(platform::Schema& schema) {
    schema.Field("dialog", dialog);
}

void DialogSceneController::Start() {
    // Without a GameController there is no conversation to ask for, so the game goes to the Loader
    // scene.
    if (!GameController::Instance) return Scene::LoadGame(Scenes::Loader);
    // Subscribed before the conversation starts, because one without lines raises OnDone straight
    // away.
    dialog->OnDone.Subscribe(this, &DialogSceneController::ConversationDone);
    Invoke(kStartDelaySeconds,
           [this] { dialog->ShowConversation(*GameController::Instance->CurrentConversation()); });
}

void DialogSceneController::ConversationDone() {
    platform::SceneLoader::Unload(kSceneName);
    OnDoneMethod()();
}

}  // namespace zarvo
