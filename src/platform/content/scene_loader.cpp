/*
 * Queues scene changes to run between world steps. Load, LoadAdditive and Unload hand their work
 * to Request, which ties it to the current era, and Load opens a new era, so requests still
 * waiting from before it are dropped.
 */
#include "platform/content/scene_loader.h"

#include "platform/content/blueprint.h"
#include "platform/core/per_game.h"
#include "platform/core/world.h"

namespace platform {
namespace {

struct Loader {
    // Counts the calls of Load. A request that is older than the last of them has been overtaken.
    int era = 0;
    int replaced = 0;
    Event<const std::string&> onReplacing;
};

// After Load a, LoadAdditive b and Load c in one step, a and b carry era 1 and are skipped; c
// carries era 2 and runs.
void Request(std::function<void()> action) {
    World::Current().BetweenSteps([action = std::move(action), era = PerGame<Loader>().era] {
        if (era == PerGame<Loader>().era) action();
    });
}

void Open(const std::string& name) {
    Blueprint::OfScene(name).Build(World::Current().Root()).Finish();
}

}  // namespace

void SceneLoader::Load(const std::string& name) {
    // Must rise before Request captures it, or this load would belong to the era that it ends.
    ++PerGame<Loader>().era;
    Request([name] {
        World::Current().DestroyScenes();
        // Counted before the event, so handlers already read the new ReplacedCount.
        ++PerGame<Loader>().replaced;
        OnReplacing().Raise(name);
        Open(name);
    });
}

void SceneLoader::LoadAdditive(const std::string& name, Callback<> loaded) {
    Request([name, loaded] {
        Open(name);
        loaded();
    });
}

void SceneLoader::Unload(const std::string& name) {
    Request([name] {
        if (Node* scene = World::Current().FindScene(name)) scene->Destroy();
    });
}

bool SceneLoader::IsLoaded(const std::string& name) {
    return World::Current().FindScene(name) != nullptr;
}

int SceneLoader::ReplacedCount() {
    return PerGame<Loader>().replaced;
}

void SceneLoader::KeepAlive(Node& node) {
    World::Current().KeepAlive(node);
}

Event<const std::string&>& SceneLoader::OnReplacing() {
    return PerGame<Loader>().onReplacing;
}

}  // namespace platform
