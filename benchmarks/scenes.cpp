// The start, the store and the walk-around story.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "economy/store/store_controller.h"
#include "game.h"
#include "measurements.h"
#include "platform/content/scene_loader.h"
#include "platform/core/time.h"
#include "platform/video/video_clip.h"
#include "profile.h"
#include "storyscene/video/video_player_system.h"

namespace benchmarks {
namespace {

using namespace platform;
using namespace zarvo;

constexpr double kStartBudgetMilliseconds = 1000;
constexpr double kStoreBudgetMilliseconds = 300;
constexpr double kStoryBudgetMilliseconds = 500;
constexpr int kSteps = 600;
constexpr int kStepsPerFrame = 6;

void StartInAnotherProcess() {
    // On Linux this path leads to the running program itself, so the child is the same build. The
    // strings are local because the argument array needs writable characters.
    std::string program = "/proc/self/exe", argument = kStartOnly;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Starting from -1 lets a failed spawn end in the same exception as a child that fails; only a
    // clean exit gives 0.
    int status = -1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0)
        waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error("the game does not start");
}

void MeasureFilm(Game& game, Table& table) {
    const VideoClip film = VideoClip::Find("films/own_office");
    const double secondsPerFrame = 1 / film.FramesPerSecond();
    VideoPlayerSystem::Instance->PlayVideo(film, false, {});
    game.Step(2);
    game.Draw();

    // Every painted frame has a new frame of the film to decode.
    Samples frame;
    // Rounded up, so that no painting comes before the film has a new frame. At 60 steps a second,
    // a film of 24 frames a second gives 2.5, hence 3 steps.
    const auto stepsPerFrame = static_cast<int>(std::ceil(secondsPerFrame / Time::kStepSeconds));
    for (int steps = 0; steps < kSteps; steps += stepsPerFrame) {
        frame.Add(WaitFor([&] {
            game.Step(stepsPerFrame);
            game.Draw();
        }));
    }
    // Both figures are held to the time that one film frame lasts, such as 40 ms at 25 frames a
    // second.
    table.AddRow("  a film in it")
        .Set(Column::Frame, frame.Median(), secondsPerFrame * 1000)
        .Set(Column::SlowestFrame, frame.Most(), secondsPerFrame * 1000);
}

}  // namespace

void MeasureStartUp(Table& table) {
    // The work is done in the child, so the clock is fixed to elapsed time: this process's own
    // processor time would not include it.
    table.AddRow("Process start to menu")
        .Set(Column::Load, WaitFor(StartInAnotherProcess, CLOCK_MONOTONIC), kStartBudgetMilliseconds);
}

void MeasureStore(Table& table) {
    Game game;
    Table::Row& row =
        table.AddRow("Store").Set(Column::Load, game.Open(Scenes::Store), kStoreBudgetMilliseconds);
    game.Play("until tappable ShirtsButton\nwait 1");
    // Empty braces mean the default budgets, where only the ratio to the bare loop has a limit.
    Profile(game.App(), kSteps, kStepsPerFrame).Report(row, {});

    Samples change;
    for (const auto& [category, scene] : {std::pair{StoreCategories::Shirts, "2-Clothes"},
                                          {StoreCategories::Hairs, "3-BarberShop"},
                                          {StoreCategories::Horns, "4-Extra"}}) {
        // Open by itself waits just for the loading screen to go. The request therefore steps on
        // until the section's own scene is loaded, which brings that work into the time.
        change.Add(game.Open([&] {
            StoreController::Instance->CategoryButton_Click(category);
            game.StepUntil([&] { return SceneLoader::IsLoaded(scene); });
        }));
    }
    // The slowest of the three sections has to meet the budget.
    table.AddRow("  a change of section").Set(Column::Load, change.Most(), kStoreBudgetMilliseconds);
}

void MeasureStory(Table& table) {
    Game game;
    Table::Row& row = table.AddRow("Walk-around scene")
                          .Set(Column::Load, game.Open(Scenes::StoryLoader), kStoryBudgetMilliseconds);
    // Away from the check point ahead, whose film would start and has a row of its own.
    game.Play("wait 1\npress LeftButton");
    Profile(game.App(), kSteps, kStepsPerFrame).Report(row, {});
    // The button has been held down throughout the profile; it is let go before the same game goes
    // on to the film.
    game.Play("release");
    MeasureFilm(game, table);
}

}  // namespace benchmarks
