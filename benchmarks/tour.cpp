// Memory, over a tour of every scene.

#include <sys/resource.h>

#include <set>

#include "economy/store/store_controller.h"
#include "game.h"
#include "measurements.h"
#include "platform/content/content.h"
#include "platform/content/scene_loader.h"
#include "platform/content/template.h"
#include "shell/game_controller.h"
#include "shell/scenes/scene.h"

namespace benchmarks {
namespace {

using namespace platform;
using namespace zarvo;

constexpr double kMemoryBudgetMegabytes = 200;
constexpr int kStepsPerFrame = 30;
// Long enough to pass every house of a street.
constexpr int kRideSeconds = 15;

class Tour final {
public:
    explicit Tour(Game& game) : game(game) {
        for (const std::string& scene : Content::List("scenes")) unseen.insert(scene);
        // These two are never on screen in a game that has started.
        unseen.erase("Loader");
        unseen.erase("SkinGallery");
    }

    void Go() {
        VisitMenus();
        VisitStreets();
        VisitStory();
        if (!unseen.empty()) throw std::runtime_error("the tour leaves out the scene " + *unseen.begin());
    }

private:
    void VisitMenus() {
        for (const Scenes scene : {Scenes::SelectMode, Scenes::MainMenu, Scenes::Info, Scenes::Update,
                                   Scenes::Credits, Scenes::Store}) {
            game.Open(scene);
            Watch(2);
        }
        for (const StoreCategories category : kStoreCategories) {
            StoreController::Instance->CategoryButton_Click(category);
            Watch(2);
        }
    }

    void VisitStreets() {
        for (const Environments street :
             {Environments::StoryTehran, Environments::Tehran, Environments::Autobaan,
              Environments::JadeShomaal, Environments::Raamsar, Environments::Isfahan, Environments::Japan}) {
            game.OpenStreet(street);
            game.SetOff();
            Watch(kRideSeconds);
        }
        GameController::Instance->LoadConversation(Template("road_story/conversations/mother_calls"), {});
        Watch(2);
        game.Open([] { Scene::LoadGameplay(Environments::Tehran, GameplayTypes::Chasing); });
        Watch(4);
        for (const char* movie : {"Movie Bike Stolen", "Movie To Japan", "Ending"}) {
            game.Open([movie] { Scene::LoadMovie(movie); });
            Watch(3);
        }
    }

    void VisitStory() {
        game.Open(Scenes::StoryLoader);
        Watch(2);
        for (const char* room : {"StoryHome", "StoryOffice", "StoryGarage", "StoryTeaHouse", "Alley1"}) {
            SceneLoader::LoadAdditive(room);
            Watch(1);
            SceneLoader::Unload(room);
        }
    }

    void Watch(int seconds) {
        for (int steps = 0; steps < seconds * 60; steps += kStepsPerFrame) {
            game.Step(kStepsPerFrame);
            game.Draw();
            std::erase_if(unseen, SceneLoader::IsLoaded);
        }
    }

    Game& game;
    std::set<std::string> unseen;
};

}  // namespace

void MeasureMemory(Table& table) {
    Game game;
    Tour(game).Go();
    Tour(game).Go();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    table.AddRow("Every scene twice")
        .Set(Column::Memory, static_cast<double>(usage.ru_maxrss) / 1024, kMemoryBudgetMegabytes);
}

}  // namespace benchmarks
