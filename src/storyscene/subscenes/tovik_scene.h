#pragma once

#include <string>

#include "platform/content/scene_loader.h"

namespace zarvo {

// Opens the story's sub-scenes, which the scene router knows nothing of.
struct TovikScene {
    static void LoadAdditive(const std::string& scene) { platform::SceneLoader::LoadAdditive(scene); }
};

}  // namespace zarvo
