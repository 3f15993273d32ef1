/*
 * Steps the node tree of a game and takes it down. Step advances the clock, then runs the
 * component phases and the scheduler, and leaves destruction and the queued actions to the end.
 * The phases walk stepList, which is gathered again from the tree when isStepListStale is set.
 * Doomed nodes are released in batches after the phases, so the raw pointers in stepList stay
 * valid during the walk.
 */
#include "platform/core/world.h"

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/per_game.h"
#include "platform/core/time.h"

namespace platform {
namespace {

World* current = nullptr;

// Lists a node's components before those of its children. A hidden child cuts off everything below
// it.
void CollectActive(const Node& node, std::vector<Component*>& active) {
    for (const auto& component : node.Components()) {
        if (component->IsActive()) active.push_back(component.get());
    }
    for (const auto& child : node.Children()) {
        if (child->IsShown()) CollectActive(*child, active);
    }
}

}  // namespace

World::World() : keptAlive(root.AddChild("KeptAlive")) {
    // Throwing here leaves current on the existing World, as no destructor runs for an object
    // whose constructor failed.
    if (current) throw std::logic_error("there is a World already");
    current = this;
    root.Show();
}

World::~World() {
    // An exception that left the destructor would end the program, so a failing last hook is
    // logged and the cleanup goes on.
    try {
        DestroyScenes();
        keptAlive.Destroy();
        DestroyDoomed();
    } catch (const std::exception& failure) {
        Log("while ending the game: {}", failure.what());
    }
    scheduler.Clear();
    betweenSteps.clear();
    root.children.clear();
    // Reset after the nodes are gone, so that their destructors can still reach per-game state and
    // the current World.
    detail::ResetPerGameState();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no World");
    return *current;
}

Node& World::MainScene() {
    // Child 0 is the kept-alive node, so the main scene is child 1. Without one, an empty scene is
    // made on the spot.
    return root.children.size() > 1 ? *root.children[1] : root.AddChild("Untitled");
}

Node* World::FindScene(std::string_view name) {
    const auto found = std::ranges::find(root.children, name, &Node::Name);
    return found == root.children.end() ? nullptr : found->get();
}

void World::KeepAlive(Node& node) {
    node.SetParent(&keptAlive);
}

void World::DestroyScenes() {
    for (const auto& scene : root.children) {
        if (scene.get() != &keptAlive) scene->Destroy();
    }
    DestroyDoomed();
}

void World::BetweenSteps(std::function<void()> action) {
    betweenSteps.push_back(std::move(action));
}

void World::Step() {
    Time::Advance();
    StartNewComponents();
    RunPhase(&Component::usesUpdate, &Component::Update);
    scheduler.Step();
    // What was shown during this step is set up before it is first drawn.
    StartNewComponents();
    RunPhase(&Component::usesAnimate, &Component::Animate);
    RunPhase(&Component::usesLateUpdate, &Component::LateUpdate);
    DestroyDoomed();
    RunBetweenSteps();
}

void World::SetApplicationPaused(bool paused) {
    if (std::exchange(isApplicationPaused, paused) == paused) return;
    for (Component* component : ActiveComponents()) component->OnApplicationPause(paused);
}

void World::SortByPriority(std::vector<Component*>& components) {
    const auto priority = [](const Component* component) { return component->Priority(); };
    // Stable, so components of equal priority stay in tree order.
    if (!std::ranges::is_sorted(components, {}, priority)) std::ranges::stable_sort(components, {}, priority);
}

std::vector<Component*> World::ActiveComponents() {
    std::vector<Component*> active;
    CollectActive(root, active);
    return active;
}

void World::RefreshStepList() {
    isStepListStale = false;
    stepList.clear();
    CollectActive(root, stepList);
    std::erase_if(stepList, [](const Component* component) { return !component->NeedsSteps(); });
    SortByPriority(stepList);
}

void World::StartNewComponents() {
    // A Start may show further components, which start in the same phase.
    while (isStepListStale) {
        // This clears the flag before any Start runs, so a change made by a Start sets it again
        // and brings another round.
        RefreshStepList();
        for (Component* component : stepList) {
            // Marked as started before the call, so later rounds pass it by. One that an earlier
            // Start has hidden is skipped and stays unstarted.
            if (component->isActive && !std::exchange(component->isStarted, true)) component->Start();
        }
    }
}

void World::RunPhase(bool Component::*isUsed, void (Component::*hook)()) {
    bool hasIdlers = false;
    for (Component* component : stepList) {
        // Read afresh for each component, since an earlier hook in this phase may have hidden it.
        if (!(component->*isUsed && component->isActive && component->isStarted)) continue;
        (component->*hook)();
        // A hook can leave its component with no need of steps. Such components are erased after
        // the loop, as erasing within it would upset the iteration.
        hasIdlers |= !component->NeedsSteps();
    }
    if (hasIdlers)
        std::erase_if(stepList, [](const Component* component) { return !component->NeedsSteps(); });
}

void World::DestroyDoomed() {
    // An OnDestroy may doom further nodes, which land in the emptied list and make the next batch.
    while (!doomed.empty()) {
        // All of them get their last hooks before any is gone.
        std::vector<Ref<Node>> batch = std::exchange(doomed, {});
        std::vector<Component*> dying;
        for (const Ref<Node>& node : batch) {
            node->Hide();
            for (const Ref<Component>& component : node->GetAllInChildren<Component>()) {
                dying.push_back(component.Get());
            }
        }
        for (Component* component : dying) {
            // If a node and its descendant are both doomed, the descendant's components are
            // gathered twice; the exchange lets OnDestroy run once.
            if (std::exchange(component->isCreated, false)) component->OnDestroy();
        }
        for (const Ref<Node>& node : batch) {
            // A doomed descendant may already have gone with its ancestor, which leaves its Ref
            // empty.
            if (node) node->parent->Release(*node);
        }
        // Drops nodes that were doomed meanwhile but went with this batch; the next round would
        // throw on an empty Ref.
        std::erase_if(doomed, [](const Ref<Node>& node) { return !node; });
        // Its raw pointers may now dangle, so it stays empty until StartNewComponents gathers it
        // again.
        stepList.clear();
        isStepListStale = true;
    }
}

void World::RunBetweenSteps() {
    // An action queued by one of these waits for the end of the next step.
    for (const auto& action : std::exchange(betweenSteps, {})) {
        action();
        DestroyDoomed();
    }
}

}  // namespace platform
