// Memory, over a tour of every scene and over a ride through the cities.

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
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
constexpr double kRideMemoryBudgetMegabytes = 190;
constexpr float kCityMetres = 2000;
// Steps 0, 12, 24 and so on are drawn.
constexpr int kRideStepsPerFrame = 12;
constexpr Environments kCities[] = {Environments::Tehran,  Environments::Autobaan, Environments::JadeShomaal,
                                    Environments::Raamsar, Environments::Isfahan,  Environments::Japan};
constexpr int kStepsPerFrame = 30;
// Long enough to pass every house of a street.
constexpr int kRideSeconds = 15;

// Drives one game through its scenes and strikes off each scene that it finds loaded. The list
// comes from the content itself, so a new scene there makes the tour fail until a visit to it is
// added here.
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
        // The set is sorted, so with several scenes left the message names the first in order.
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
            // The store is the last scene opened above, so its categories are clicked while it is
            // open.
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
        // Comes after the rides, with the last street still open for the call to load into.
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
            // Scenes are struck off only inside Watch, so it has to run between loading a room and
            // unloading it.
            Watch(1);
            SceneLoader::Unload(room);
        }
    }

    // Two seconds make 120 steps, in four rounds of 30 steps and one drawing each. A scene that
    // comes and goes within a round is not noticed.
    void Watch(int seconds) {
        for (int steps = 0; steps < seconds * 60; steps += kStepsPerFrame) {
            game.Step(kStepsPerFrame);
            game.Draw();
            std::erase_if(unseen, SceneLoader::IsLoaded);
        }
    }

    // Held by reference, so the game has to outlive the tour.
    Game& game;
    std::set<std::string> unseen;
};

// The child's own peak: its rusage would also count the parent's, from before the child started the program.
double PeakMegabytesOf(const char* word) {
    // Starts this same program again with the word as its argument. The child has to write its
    // peak in kilobytes as the first thing on its output.
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " " + word;
    FILE* child = popen(command.c_str(), "r");
    double kilobytes = 0;
    const bool isRead = child && std::fscanf(child, "%lf", &kilobytes) == 1;
    // The order matters: pclose is skipped if there is no child, but runs before isRead is looked
    // at, so a child that printed nothing is still waited for. An exit status other than 0 fails
    // the measurement even if a number was read.
    if (!child || pclose(child) != 0 || !isRead)
        throw std::runtime_error(std::string("the game does not get through ") + word);
    // 194560 kilobytes make 190 megabytes.
    return kilobytes / 1024;
}

}  // namespace

void RideThroughTheCities() {
    Game game;
    for (const Environments city : kCities) {
        game.OpenStreet(city);
        game.SetOff();
        // The ride ends by distance, not by time. It relies on the metres starting afresh in each
        // street: a count that carried on would end the later rides at once.
        for (int step = 0; Game::MetresRidden() < kCityMetres; ++step) {
            game.Step();
            if (step % kRideStepsPerFrame == 0) game.Draw();
        }
    }
    // Linux gives the peak resident memory here as "VmHWM:", a number and "kB". Only the number is
    // printed, in the form that PeakMegabytesOf reads.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:" && status >> word) std::cout << word << std::endl;
    }
}

void MeasureRideMemory(Table& table) {
    table.AddRow("Six cities, 2 km each")
        .Set(Column::Memory, PeakMegabytesOf(kRideOnly), kRideMemoryBudgetMegabytes);
}

void MeasureMemory(Table& table) {
    Game game;
    Tour(game).Go();
    // A new Tour starts with the full list again, so every scene has to turn up a second time in
    // the same game. Whatever the first pass leaves in memory adds to the peak.
    Tour(game).Go();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes and over the whole life of the process, so work done
    // before this tour can set the peak too.
    table.AddRow("Every scene twice")
        .Set(Column::Memory, static_cast<double>(usage.ru_maxrss) / 1024, kMemoryBudgetMegabytes);
}

}  // namespace benchmarks
