#include <benchmark/benchmark.h>

#include "platform/app.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/settings.h"

namespace {

using namespace platform;

// A returning player's start, up to the first drawn frame of the mode menu. Nothing waits for the clock here,
// so the time is all work; the counter gives the waits that a player sits through as well.
void StartUp(benchmark::State& state) {
    SetLogSink([](std::string_view) {});
    for (auto _ : state) {
        App app({.headless = true});
        Settings::SetString("userslist", "abc;");
        Settings::SetString("LastUser", "abc");
        app.Step();
        app.Draw();
        while (!World::Current().Root().Find("SelectMode")) app.Step();
        benchmark::DoNotOptimize(app.Screenshot());
        state.counters["waitsMs"] = Time::UnscaledNow() * 1000;
    }
    SetLogSink({});
}

// Once, since only the first start of a process is a cold one.
BENCHMARK(StartUp)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
