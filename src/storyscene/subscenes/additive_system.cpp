/*
 * Loads a sub-scene over the street and later removes it behind the black page. Show claims
 * IsShowing and keeps the closing text and callback; Hide waits until the page covers the screen,
 * then destroys the scene and passes on isDone.
 */
#include "storyscene/subscenes/additive_system.h"

#include "platform/content/schema.h"
#include "storyscene/subscenes/additive_base.h"
#include "storyscene/subscenes/tovik_scene.h"
#include "storyscene/walk/story_black_loading.h"
#include "storyscene/walk/story_game_play.h"

namespace zarvo {

REGISTER_COMPONENT(AdditiveSystem);

void AdditiveSystem::Show(const std::string& sceneName, const std::string& endText,
                          platform::Callback<bool> end) {
    if (std::exchange(IsShowing, true)) return;
    if (end) onEnd = std::move(end);
    endTextLoading = endText;
    TovikScene::LoadAdditive(sceneName);
    Story_GamePlay::Instance->BlackLoading->Hide();
}

void AdditiveSystem::Hide(AdditiveBase& subScene, bool isDone) {
    // Held as a Ref and tested later, because KillAllAdditives may destroy the sub-scene before
    // the page has covered it.
    const auto whenCovered = [this, leaving = platform::Ref<AdditiveBase>(&subScene), isDone] {
        if (leaving) leaving->GetNode().SceneRoot().Destroy();
        // Cleared before the callback, which may then show the next sub-scene.
        IsShowing = false;
        std::exchange(onEnd, nullptr)(isDone);
    };
    Story_GamePlay::Instance->BlackLoading->Show(endTextLoading, {this, whenCovered});
}

void AdditiveSystem::AdditivieBaseLoaded(AdditiveBase& subScene) {
    CurrentObject = &subScene;
}

void AdditiveSystem::KillAllAdditives() {
    if (std::exchange(IsShowing, false) && CurrentObject) CurrentObject->GetNode().SceneRoot().Destroy();
}

}  // namespace zarvo
