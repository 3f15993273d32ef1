#pragma once

#include "platform/core/component.h"
#include "shell/scenes/scene_names.h"

namespace zarvo {

// The controller of a scene. It reports the scene loaded, which takes the curtain away; in a scene that was
// opened directly it boots the game first.
class SceneBase : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    virtual void SceneLoaded();

protected:
    // An override runs this first, and stops there unless IsGameRunning().
    void Start() override;

    // False in a scene that was opened directly: it is about to be replaced by the Loader.
    static bool IsGameRunning();

    Scenes scene = Scenes::Loader;

private:
    bool manualLoad = false;
};

}  // namespace zarvo
