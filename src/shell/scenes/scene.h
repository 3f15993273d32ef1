#pragma once

#include <string>

#include "shell/scenes/scene_names.h"

namespace zarvo {

// The scene router: every change of the main scene goes through it, behind a curtain and perhaps an advert.
class Scene final {
public:
    static void Load(Scenes scene);
    static void LoadPrevious();
    static void LoadGameplay(Environments environment, GameplayTypes type);
    static void LoadMovie(const std::string& movieScene);

    // These open a scene beside the main one, at once.
    static void LoadAdditive(Scenes scene);
    static void LoadEnvironment(Environments environment);
    static void LoadSelectedEnvironment();

    // Boots the game from a scene that was opened directly, and comes back once a player is loaded. A film
    // scene comes back by its name.
    static void LoadGame(Scenes returnScene, const std::string& movieScene = "");

    // A scene reports that it is ready to be seen.
    static void LevelLoaded(Scenes scene);

    static std::string GetSceneName(Scenes scene);

    // The scene that is shown or being loaded.
    static Scenes CurrentScene();
    static Scenes PrevScene();
    static Environments CurrentEnvironment();
    static Environments SelectedEnvironment();
    static void SetSelectedEnvironment(Environments environment);
    static GameplayTypes SelectedGameplay();
    static void SetSelectedGameplay(GameplayTypes type);

private:
    static void ActuallyLoadCurrentScene();
    static void ContinueLoadingScene();
    static void ActuallyLoadMovieScene();
    static void LeaveLoader();
};

}  // namespace zarvo
