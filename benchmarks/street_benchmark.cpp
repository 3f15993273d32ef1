// What a busy street costs: a step, its draw list and a painted frame.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "platform/animation/animator.h"
#include "platform/app.h"
#include "platform/content/template.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/sprite.h"

namespace {

using namespace platform;

constexpr int kRigs = 50;
constexpr int kPropCount = 60;
constexpr const char* kPeople[] = {"people/grocer", "people/businesswoman", "people/soldier",
                                   "people/student", "people/cook"};
constexpr const char* kProps[] = {"road/coins/gold", "road/coins/silver", "vehicles/cars/taxi",
                                  "vehicles/cars/saloon", "vehicles/workhorses/minibus"};

// Over 2,000 nodes: scenery, with people, cars and coins strewn over four lanes. Every rig is on screen and
// moving.
class Street final {
public:
    Street() : app({.headless = true, .firstScene = ""}) {
        Node& scene = World::Current().MainScene();
        scene.AddChild("Camera").Add<Camera>();
        Template("scenery/tehran").Instantiate();
        // The remainder goes round the five names: rig 7 is a soldier, and 50 rigs make ten of
        // each.
        for (int i = 0; i < kRigs; ++i) {
            Node& rig = Template(kPeople[i % std::size(kPeople)]).Instantiate();
            rig.Require<Animator>().Play("walk");
            Strew(rig, 10);
        }
        for (int i = 0; i < kPropCount; ++i) {
            Node& prop = scene.AddChild("Prop");
            prop.Add<Sprite>().SetPicture(Picture::Find(kProps[i % std::size(kProps)]));
            Strew(prop, 40);
        }
        // The first step after building is taken here, outside the timed loops.
        app.Step();
    }

    static int CountNodes() {
        int count = 0;
        World::Current().Root().ForEach([&count](Node&) { ++count; });
        return count;
    }

    // Rigs that wait in a pool.
    static void AddHiddenRigs(int count) {
        // These go into the current world and not into a particular object, so a Street has to be
        // alive when this is called.
        for (int i = 0; i < count; ++i) Template(kPeople[0]).Instantiate().Hide();
    }

    App app;

private:
    static void Strew(Node& node, float reachMetres) {
        const int lane = Random::Range(0, 4);
        // One lane number sets both height and depth: lane 2 lies at y -3.4 and z 5.
        node.SetPosition({Random::Range(-reachMetres, reachMetres), -1 - 1.2f * lane, 15.f - 5 * lane});
    }
};

void StreetStep(benchmark::State& state) {
    Street street;
    // The argument is 0 or 200, so comparing the two results shows what hidden rigs add to a step.
    // They are made before the loop and their making is not timed.
    Street::AddHiddenRigs(static_cast<int>(state.range()));
    for (auto _ : state) street.app.Step();
    state.counters["nodes"] = Street::CountNodes();
}

void StreetDrawList(benchmark::State& state) {
    Street street;
    Street::AddHiddenRigs(static_cast<int>(state.range()));
    DrawList list;
    // Nothing steps in between, so each pass collects the same scene into the same list, and the
    // count of quads below is that of the last pass.
    for (auto _ : state) list.Collect();
    state.counters["quads"] = static_cast<double>(list.Size());
}

// Rides along the street, which brings new pictures into view.
void StreetFrame(benchmark::State& state) {
    // The 500 frames set at registration, at 0.2 metres each, go about once along the 100 metres;
    // more frames would wrap round to the start.
    constexpr float kMetresPerFrame = 0.2f, kLengthMetres = 100;
    Street street;
    Node& camera = Camera::Main()->GetNode();
    int mostDrawCalls = 0;
    for (auto _ : state) {
        street.app.Step();
        street.app.Draw();
        mostDrawCalls = std::max(mostDrawCalls, street.app.GetPainter()->DrawCalls());
        // The camera moves after the painting, so the first frame shows the street from where the
        // camera was placed.
        camera.SetX(std::fmod(camera.X() + kMetresPerFrame, kLengthMetres));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["drawCalls"] = mostDrawCalls;
    state.counters["textureMB"] = static_cast<double>(street.app.GetPainter()->TextureBytes() >> 20);
    // Linux gives this peak in kilobytes, so a shift by 10 makes megabytes, while the texture
    // bytes above need 20. Both are rounded down. The peak is that of the whole process, including
    // any benchmark that ran earlier in it.
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss >> 10);
}

BENCHMARK(StreetStep)->ArgName("hiddenRigs")->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(StreetDrawList)->ArgName("hiddenRigs")->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);
// Wall time, so that painting outside the calling thread counts as well.
BENCHMARK(StreetFrame)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
