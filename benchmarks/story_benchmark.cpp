// What the walk-around story costs: loading its scene, and a frame of a film.

#include <benchmark/benchmark.h>
#include <chrono>

#include "platform/app.h"
#include "platform/content/scene_loader.h"
#include "platform/storage/settings.h"
#include "shell/players/player_data.h"
#include "shell/players/user.h"
#include "storyscene/video/video_player_system.h"
#include "storyscene/walk/story_game_play.h"

namespace zarvo {
namespace {

// The game with a player who is near the story's end, where the replay is longest.
class StoryGame final {
public:
    StoryGame() : app({.headless = true}) {
        platform::Settings::SetString("LastUser", "abc");
        while (!platform::SceneLoader::IsLoaded("SelectMode")) app.Step();
        PlayerData::SetInt("Zarvo_Story_CurrentEpisode", 2);
        PlayerData::SetInt("Zarvo_Story_CurrentCheckPoint", 12);
        app.Draw();
    }

    void EnterStory() {
        platform::SceneLoader::Load("StoryLoader");
        app.Step();
        app.Step();
        app.Draw();
    }

    platform::App app;
};

// From the request to the first painted frame, with none of the scene's files read before.
void StorySceneLoad(benchmark::State& state) {
    StoryGame game;
    for (auto _ : state) game.EnterStory();
}

// One step and one painted frame of a film. A film frame is dropped only when this takes longer than it
// lasts.
void StoryFilmFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    StoryGame game;
    game.EnterStory();
    const platform::VideoClip film = platform::VideoClip::Find("films/own_office");
    const double frameSeconds = 1 / film.FramesPerSecond();
    double slowest = 0;
    int dropped = 0;
    for (auto _ : state) {
        if (!VideoPlayerSystem::Instance->IsPlaying())
            VideoPlayerSystem::Instance->PlayVideo(film, false, {});
        const auto start = Clock::now();
        game.app.Step();
        game.app.Draw();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        slowest = std::max(slowest, seconds);
        dropped += static_cast<int>(seconds / frameSeconds);
    }
    state.counters["slowestMs"] = slowest * 1000;
    state.counters["dropped"] = dropped;
}

BENCHMARK(StorySceneLoad)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StoryFilmFrame)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zarvo
