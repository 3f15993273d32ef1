// How long the player waits for the store: from the request to the first painted frame.

#include <benchmark/benchmark.h>

#include "economy/store/store_controller.h"
#include "platform/app.h"
#include "platform/content/scene_loader.h"
#include "platform/storage/settings.h"

namespace {

using namespace platform;
using namespace zarvo;

// A fresh game each time, so that no picture of the store has been loaded yet.
class Game final {
public:
    Game() : app({.headless = true, .firstScene = "Loader"}) {
        Settings::SetString("LastUser", "abc");
        Reach("SelectMode");
    }

    void OpenStore() {
        SceneLoader::Load("Store");
        Reach("1-Bikes");
    }

    void Reach(const std::string& scene) {
        while (!SceneLoader::IsLoaded(scene)) app.Step();
        app.Step();
        app.Draw();
    }

private:
    App app;
};

void StoreOpens(benchmark::State& state) {
    Game game;
    for (auto _ : state) game.OpenStore();
}

void StoreSectionChanges(benchmark::State& state, StoreCategories category, const char* scene) {
    Game game;
    game.OpenStore();
    for (auto _ : state) {
        StoreController::Instance->CategoryButton_Click(category);
        game.Reach(scene);
    }
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(StoreOpens)->Apply(Once);
BENCHMARK_CAPTURE(StoreSectionChanges, clothes, StoreCategories::Shirts, "2-Clothes")->Apply(Once);
BENCHMARK_CAPTURE(StoreSectionChanges, barber, StoreCategories::Hairs, "3-BarberShop")->Apply(Once);
BENCHMARK_CAPTURE(StoreSectionChanges, stall, StoreCategories::Horns, "4-Extra")->Apply(Once);

}  // namespace
