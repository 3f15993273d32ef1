/*
 * Names the scenes, environments and gameplay types that the scene router takes.
 */
#pragma once

namespace zarvo {

enum class Scenes {
    Loader,
    MainMenu,
    Gameplay,
    HUD,
    Store,
    Credits,
    Info,
    Update,
    // Update is 7, so 8 stays unused and SelectMode follows as 10.
    Movie = 9,
    SelectMode,
    StoryHUD,
    StoryLoader
};

enum class Environments { JadeShomaal, Tehran, Raamsar, Autobaan, Isfahan, Japan, StoryTehran };

enum class GameplayTypes { Normal, Chasing, StoryMode };

}  // namespace zarvo
