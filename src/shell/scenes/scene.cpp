/*
 * Moves the game between scenes and keeps the route: where it is, where it came from and where to
 * go after the loader. Load records the new scene, covers the screen, may show a poster or a
 * banner while time is stopped, and then loads by name; LevelLoaded lifts the curtain. Without a
 * GameController the curtain is skipped. Movies take a shorter path that shows no adverts and
 * leaves the current scene unchanged.
 */
#include "shell/scenes/scene.h"

#include <array>

#include "platform/content/scene_loader.h"
#include "platform/core/per_game.h"
#include "platform/core/time.h"
#include "services/adverts/tapsell_banner_manager.h"
#include "services/posters/quarn_games_product.h"
#include "shell/game_controller.h"
#include "shell/scenes/loading.h"
#include "storyrun/line/story_line.h"

namespace zarvo {
namespace {

// Indexed by the number of a Scenes value, so the order must follow the enum. Gameplay does not
// read this table; GetSceneName takes its name from the next one.
constexpr std::array kSceneNames{
    "Loader", "MainMenu", "",           "Gameplay UI",         "Store",      "Credits", "Info", "Update",
    "",       "",         "SelectMode", "Gameplay UI [Story]", "StoryLoader"};
constexpr std::array kGameplaySceneNames{"Gameplay [Normal]", "Gameplay [Chasing]", "Gameplay [Story]"};
constexpr std::array kEnvironmentSceneNames{"Jade Shomaal", "Tehran", "Raamsar",     "Autoban",
                                            "Isfahan",      "Japan",  "Story-Tehran"};

constexpr float kSecondsBetweenPosters = 300;
constexpr float kSecondsBetweenBanners = 60;

// Shared by all of Scene's functions through TheRoute. A returnScene still at Loader tells
// LeaveLoader that no return was asked for.
struct Route {
    Scenes currentScene = Scenes::Loader;
    Scenes prevScene = Scenes::Loader;
    Scenes returnScene = Scenes::Loader;
    Environments currentEnvironment = Environments::Tehran;
    Environments selectedEnvironment = Environments::Tehran;
    GameplayTypes selectedGameplay = GameplayTypes::Normal;
    float lastAdShowed = 0;
    float lastBannerAdShowed = 0;
    std::string movieScene;
};

Route& TheRoute() {
    return platform::PerGame<Route>();
}

// TurnOn cancels an earlier turn of the same curtain together with its callback. Of two quick
// loads behind one curtain only the later callback runs, and it reads the route as it then stands.
void Cover(Loading& curtain, platform::Callback<> covered) {
    if (curtain.IsOn()) curtain.TurnOffImmediately();
    curtain.TurnOn(std::move(covered));
}

}  // namespace

void Scene::Load(Scenes scene) {
    Route& route = TheRoute();
    // The route changes before the curtain closes, so CurrentScene() already names the new scene
    // while the old one is still there. Going from MainMenu to Store leaves prevScene at MainMenu.
    route.prevScene = std::exchange(route.currentScene, scene);
    const auto game = GameController::Instance;
    if (!game) return ActuallyLoadCurrentScene();

    if (scene == Scenes::Gameplay) game->StopMusicMenu();
    const bool isStoreDoor = route.prevScene == Scenes::Store || scene == Scenes::Store;
    Cover(isStoreDoor ? *game->loadingStore : *game->loading, &ActuallyLoadCurrentScene);
}

void Scene::ActuallyLoadCurrentScene() {
    // The old scene lives on behind a poster or a banner, and a run must not ride on there unseen.
    platform::Time::SetScale(0);
    Route& route = TheRoute();
    const float now = platform::Time::Now();
    // A poster needs one run to follow another; entering a run from the menu can bring a banner
    // but no poster.
    const bool isBetweenRuns = route.currentScene == Scenes::Gameplay && route.prevScene == Scenes::Gameplay;
    const auto banner = TapsellBannerManager::Instance;

    // Posters come before banners, and each has its own clock. After a poster at 400 seconds the
    // next can come at 700, while a banner need only be 60 seconds from the last banner.
    if (isBetweenRuns && QuarnGames::QuarnGamesProduct::IsLoaded() &&
        now - route.lastAdShowed >= kSecondsBetweenPosters) {
        route.lastAdShowed = now;
        QuarnGames::QuarnGamesProduct::ShowProduct(&ContinueLoadingScene);
    } else if (banner && banner->IsAdAvailable() &&
               now - route.lastBannerAdShowed >= kSecondsBetweenBanners) {
        route.lastBannerAdShowed = now;
        banner->ShowAd(&ContinueLoadingScene);
    } else {
        ContinueLoadingScene();
    }
}

// Each branch of ActuallyLoadCurrentScene leads here, directly or as the advert's callback. Until
// it runs, time stays at scale 0 and no new scene is loaded.
void Scene::ContinueLoadingScene() {
    platform::Time::SetScale(1);
    const bool isDeliveryRun =
        CurrentScene() == Scenes::Gameplay && SelectedGameplay() == GameplayTypes::StoryMode;
    // Called for other scenes too, with false, and before the load, so that the choice is made by
    // the time the new scene arrives.
    if (GameController::Instance) GameController::Instance->ChooseStoryLine(isDeliveryRun);
    platform::SceneLoader::Load(GetSceneName(CurrentScene()));
}

// Load swaps the two scenes, so two calls in a row lead back: from Store with MainMenu behind it,
// to MainMenu and then to Store again.
void Scene::LoadPrevious() {
    Load(PrevScene());
}

void Scene::LoadGameplay(Environments environment, GameplayTypes type) {
    TheRoute().selectedEnvironment = TheRoute().currentEnvironment = environment;
    // Must be set before the load, since GetSceneName picks the gameplay scene by it.
    TheRoute().selectedGameplay = type;
    Load(Scenes::Gameplay);
}

// Does not touch currentScene, so a Load after the movie records the scene before the movie as the
// previous one.
void Scene::LoadMovie(const std::string& movieScene) {
    TheRoute().movieScene = movieScene;
    const auto game = GameController::Instance;
    if (!game) return ActuallyLoadMovieScene();

    if (CurrentScene() != Scenes::Gameplay) game->StopMusicMenu();
    Cover(*game->loading, &ActuallyLoadMovieScene);
}

void Scene::ActuallyLoadMovieScene() {
    platform::SceneLoader::Load(TheRoute().movieScene);
    if (GameController::Instance) GameController::Instance->loading->TurnOff();
}

void Scene::LoadAdditive(Scenes scene) {
    platform::SceneLoader::LoadAdditive(GetSceneName(scene));
}

void Scene::LoadEnvironment(Environments environment) {
    // The selected environment stays as it was, so LoadSelectedEnvironment can still come back to
    // it.
    TheRoute().currentEnvironment = environment;
    platform::SceneLoader::LoadAdditive(kEnvironmentSceneNames.at(static_cast<size_t>(environment)));
}

void Scene::LoadSelectedEnvironment() {
    LoadEnvironment(SelectedEnvironment());
}

// Goes to the loader without a curtain and leaves currentScene alone. The stored returnScene is
// used when LevelLoaded reports the loader, and `movieScene` counts only if that scene is Movie.
void Scene::LoadGame(Scenes returnScene, const std::string& movieScene) {
    TheRoute().returnScene = returnScene;
    if (returnScene == Scenes::Movie) TheRoute().movieScene = movieScene;
    platform::SceneLoader::Load(GetSceneName(Scenes::Loader));
}

void Scene::LevelLoaded(Scenes scene) {
    // The HUD's arrival leaves the curtain and the music as they are.
    if (scene == Scenes::HUD) return;
    if (scene == Scenes::Loader) return LeaveLoader();

    // From here on a GameController must exist, unlike in Load, which can do without one.
    GameController& game = *GameController::Instance;
    if (game.CurrentLoading()) game.CurrentLoading()->TurnOff();
    if (scene == Scenes::MainMenu || scene == Scenes::Store || scene == Scenes::Credits) game.PlayMusicMenu();
}

void Scene::LeaveLoader() {
    // The order decides: with no return asked for, SelectMode comes first even when story mode is
    // being tested, and that test in turn goes before the stored scene.
    if (TheRoute().returnScene == Scenes::Loader) {
        Load(Scenes::SelectMode);
    } else if (GameController::IsTestingStoryMode()) {
        GameController::Instance->currentStory->FreePlayEnvironment = Environments::StoryTehran;
        LoadGameplay(Environments::StoryTehran, GameplayTypes::StoryMode);
    } else if (TheRoute().returnScene == Scenes::Movie) {
        LoadMovie(TheRoute().movieScene);
    } else {
        Load(TheRoute().returnScene);
    }
}

std::string Scene::GetSceneName(Scenes scene) {
    // Both tables are read with `at`, so an enum value beyond the end throws instead of reading
    // past the array.
    return scene == Scenes::Gameplay ? kGameplaySceneNames.at(static_cast<size_t>(SelectedGameplay()))
                                     : kSceneNames.at(static_cast<size_t>(scene));
}

Scenes Scene::CurrentScene() {
    return TheRoute().currentScene;
}

Scenes Scene::PrevScene() {
    return TheRoute().prevScene;
}

Environments Scene::CurrentEnvironment() {
    return TheRoute().currentEnvironment;
}

Environments Scene::SelectedEnvironment() {
    return TheRoute().selectedEnvironment;
}

void Scene::SetSelectedEnvironment(Environments environment) {
    // Leaves the current environment alone; the choice takes effect through
    // LoadSelectedEnvironment, unless LoadGameplay overwrites it first.
    TheRoute().selectedEnvironment = environment;
}

GameplayTypes Scene::SelectedGameplay() {
    return TheRoute().selectedGameplay;
}

void Scene::SetSelectedGameplay(GameplayTypes type) {
    TheRoute().selectedGameplay = type;
}

}  // namespace zarvo
