// What the real run through each city costs, after one kilometre and after fifty.

#include <benchmark/benchmark.h>

#include <sstream>

#include "platform/app.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "playtest/commands.h"
#include "playtest/player.h"
#include "ride/hud/hud.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "shell/scenes/scene.h"

namespace {

using namespace platform;
using zarvo::Environments;
using zarvo::Gameplay;

// A fixed count makes each timed ride equally long in steps; otherwise the library would choose
// the count by the time taken.
constexpr int kStepsTimed = 3000;

// The old quarter is ridden as a run of parcels.
void Load(Environments city) {
    using enum zarvo::GameplayTypes;
    zarvo::Scene::LoadGameplay(city, city == Environments::StoryTehran ? StoryMode : Normal);
}

// A free ride by a courier whom nothing can hit.
class Run final {
public:
    // The stores come first, so that the player is known before the city loads. The brake button
    // then tells that the ride is under way and has a hero to change.
    Run(Environments city, float kilometres) {
        Play(
            "store userslist abc;\nstore LastUser abc\nstore TUV-story_main-story 999.0\nuntil tappable "
            "NormalButton");
        Load(city);
        if (city != Environments::StoryTehran) Play("tap PlainStartButton");
        Play("until tappable BrakeButton");
        // This has to precede the loop below, which ends only when the distance is covered, so the
        // rider must survive until then. With 0 kilometres the loop ends at once.
        Schema::Fill(*Gameplay::CurrentHero(), Value::Parse("isInvincibleCheat: true", "benchmark"), {});
        while (zarvo::HUD::Instance->DistanceCovered() < kilometres * 1000) player.Step();
    }

    playtest::Player player{{.quiet = true}};

private:
    void Play(const std::string& script) {
        std::istringstream text(script);
        playtest::Run(player, playtest::ReadScript(text, "benchmark"));
    }
};

// How many times the quads' bounds cover the screen.
double Overdraw(const DrawList& list) {
    const Vector2 screen = Screen::Size();
    double area = 0;
    for (size_t i = 0; i < list.Size(); ++i) {
        // Starts at the far corner of the screen, so that any corner nearer the origin pulls it
        // back.
        Vector2 low = screen;
        Vector2 high;
        for (const Vector2 corner : list[i].corners) {
            // Corners are clamped to the screen before they widen the bounds, so only the visible
            // part counts. On a screen 1280 wide, a quad from x -100 to 200 counts as 0 to 200,
            // and one wholly beyond the right edge gets 1280 for both ends, hence no area.
            low = {std::min(low.x, std::max(corner.x, 0.f)), std::min(low.y, std::max(corner.y, 0.f))};
            high = {std::max(high.x, std::min(corner.x, screen.x)),
                    std::max(high.y, std::min(corner.y, screen.y))};
        }
        area += (high.x - low.x) * (high.y - low.y);
    }
    // Two quads that each fill the screen give 2.
    return area / (screen.x * screen.y);
}

void RunStep(benchmark::State& state, Environments city) {
    Run run(city, static_cast<float>(state.range()));
    // The ride to the starting kilometre lies outside this loop and is not timed. The nodes are
    // counted after it, at the end of the timed stretch.
    for (auto _ : state) run.player.Step();
    int nodes = 0;
    World::Current().Root().ForEach([&nodes](Node&) { ++nodes; });
    state.counters["nodes"] = nodes;
}

void RunDrawList(benchmark::State& state, Environments city) {
    Run run(city, static_cast<float>(state.range()));
    DrawList list;
    double mostOverdraw = 0;
    for (auto _ : state) {
        list.Collect();
        // The clock stands still while the overdraw is summed and the game moves on, so only
        // collecting is timed, yet each pass collects a new moment of the ride.
        state.PauseTiming();
        mostOverdraw = std::max(mostOverdraw, Overdraw(list));
        run.player.Step();
        state.ResumeTiming();
    }
    state.counters["overdraw"] = mostOverdraw;
}

void RunFrame(benchmark::State& state, Environments city) {
    Run run(city, 1);
    int mostDrawCalls = 0;
    for (auto _ : state) {
        run.player.Step();
        run.player.GetApp().Draw();
        mostDrawCalls = std::max(mostDrawCalls, run.player.GetApp().GetPainter()->DrawCalls());
    }
    state.counters["drawCalls"] = mostDrawCalls;
}

// All the steps from the curtain's closing to the new rider.
void RunRestart(benchmark::State& state, Environments city) {
    Run run(city, 0);
    for (auto _ : state) {
        // Right after the request the old hero may still be the current one, so finding a hero is
        // not enough. The loop also waits for this reference to turn false, which marks the old
        // one as gone.
        const Ref<zarvo::HeroController> oldHero = Gameplay::CurrentHero();
        Load(city);
        while (oldHero || !Gameplay::CurrentHero()) run.player.Step();
    }
}

// The initialiser runs before main, so the benchmarks are registered by the time the library looks
// for them. The value itself has no use.
[[maybe_unused]] const bool kIsRegistered = [] {
    for (const Environments city :
         {Environments::Tehran, Environments::Autobaan, Environments::JadeShomaal, Environments::Raamsar,
          Environments::Isfahan, Environments::Japan, Environments::StoryTehran}) {
        const auto add = [city](const char* name, auto measure) {
            const std::string fullName = Format("{}/{}", name, NameOf(city));
            return benchmark::RegisterBenchmark(fullName.c_str(), measure, city)
                ->Unit(benchmark::kMillisecond);
        };
        // The argument is the kilometre at which timing starts, which the functions read through
        // state.range().
        add("RunStep", RunStep)->ArgName("km")->Arg(1)->Arg(50)->Iterations(kStepsTimed);
        add("RunDrawList", RunDrawList)->ArgName("km")->Arg(1)->Arg(50)->Iterations(kStepsTimed);
        // Wall time also counts painting done outside the calling thread, which the library's
        // default, that thread's processor time, would miss.
        add("RunFrame", RunFrame)->Iterations(500)->UseRealTime();
        add("RunRestart", RunRestart)->Iterations(5);
    }
    return true;
}();

}  // namespace
