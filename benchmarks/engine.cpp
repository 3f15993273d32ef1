// The platform layer by itself.

#include "bare_loop.h"
#include "measurements.h"
#include "platform/animation/animator.h"
#include "platform/app.h"
#include "platform/content/template.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "profile.h"

namespace benchmarks {
namespace {

using namespace platform;

// Zero switches off the comparison with the bare loop, which would otherwise be held to the
// default of 1.5.
constexpr Budgets kCrowdBudgets{.step = 0.3, .drawList = 0.5, .drawCalls = 20, .timesBare = 0};
constexpr int kRigs = 50;
constexpr int kHiddenRigs = 200;
constexpr int kPropCount = 60;
// At 20 steps a frame this paints 60 frames, and every third of them is followed by a bare one.
constexpr int kSteps = 1200;
constexpr int kStepsPerFrame = 20;
constexpr int kBareFrames = 100;
constexpr const char* kPeople[] = {"people/grocer", "people/businesswoman", "people/soldier",
                                   "people/student", "people/cook"};
constexpr const char* kProps[] = {"road/coins/gold", "road/coins/silver", "vehicles/cars/taxi",
                                  "vehicles/cars/saloon", "vehicles/workhorses/minibus"};

// Height and depth come from the same lane number, so they agree: lane 0 lies at y -1 and z 15,
// lane 3 at y -4.6 and z 0.
void Strew(Node& node, float reachMetres) {
    const auto lane = static_cast<float>(Random::Range(0, 4));
    node.SetPosition({Random::Range(-reachMetres, reachMetres), -1 - 1.2f * lane, 15 - 5 * lane});
}

// Scenery, with people, cars and coins over four lanes. Every rig is on screen and moving.
void BuildCrowdedStreet() {
    Node& scene = World::Current().MainScene();
    scene.AddChild("Camera").Add<Camera>();
    Template("scenery/tehran").Instantiate();
    for (int i = 0; i < kRigs; ++i) {
        Node& rig = Template(kPeople[i % std::size(kPeople)]).Instantiate();
        rig.Require<Animator>().Play("walk");
        Strew(rig, 10);
    }
    for (int i = 0; i < kPropCount; ++i) {
        Node& prop = scene.AddChild("Prop");
        // The remainder deals the five pictures out in turn, so 60 props show each of them twelve
        // times.
        prop.Add<Sprite>().SetPicture(Picture::Find(kProps[i % std::size(kProps)]));
        Strew(prop, 40);
    }
}

}  // namespace

void MeasureCrowd(Table& table) {
    App app({.headless = true, .firstScene = ""});
    BuildCrowdedStreet();
    // One step and one painting go ahead of the profile, which keeps the cost of the very first
    // ones out of its samples.
    app.Step();
    app.Draw();
    Profile(app, kSteps, kStepsPerFrame).Report(table.AddRow("50 walking rigs"), kCrowdBudgets);

    // These join the 50 rigs already in the world, so the difference between the two rows is the
    // price of the hidden ones.
    for (int i = 0; i < kHiddenRigs; ++i) Template(kPeople[0]).Instantiate().Hide();
    Profile(app, kSteps, kStepsPerFrame).Report(table.AddRow("  and 200 hidden"), kCrowdBudgets);
}

void MeasureBareLoop(Table& table) {
    App app({.headless = true, .firstScene = ""});
    // Declared after the app and so destroyed before it, while the renderer that owns the textures
    // still exists.
    BareLoop loop(app.GetWindow());
    Samples frame;
    for (int i = 0; i < kBareFrames; ++i) frame.Add(WaitFor([&loop] { loop.Frame(); }));
    table.AddRow("Bare loop, 3 layers").Set(Column::Frame, frame.Median());
}

}  // namespace benchmarks
