#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/node.h"
#include "platform/core/scheduler.h"

namespace platform {

// All the nodes of one running game, and the order in which they are stepped. There is one at a time;
// destroying it ends the game and resets every PerGame state.
class World final {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    // Its children are the scenes' roots: first the kept-alive nodes', then the main scene's, then the
    // additive.
    Node& Root() { return root; }
    Node& MainScene();
    Node* FindScene(std::string_view name);

    // Lets the node survive scene loads.
    void KeepAlive(Node& node);

    // Destroys every scene at once, leaving the kept-alive nodes. Only between steps.
    void DestroyScenes();

    // Runs at the end of this step, after its destruction.
    void BetweenSteps(std::function<void()> action);

    void Step();

    // Tells every active component that the app has left, or come back to, the foreground.
    void SetApplicationPaused(bool paused);

private:
    friend class Component;
    friend class Node;

    static void SortByPriority(std::vector<Component*>& components);
    std::vector<Component*> ActiveComponents();
    void RefreshStepList();
    void StartNewComponents();
    void RunPhase(bool Component::*isUsed, void (Component::*hook)());
    void DestroyDoomed();
    void RunBetweenSteps();

    Node root{""};
    Node& keptAlive;
    Scheduler scheduler;
    std::vector<Component*> stepList;
    bool isStepListStale = true;
    std::vector<Ref<Node>> doomed;
    std::vector<std::function<void()>> betweenSteps;
    bool isApplicationPaused = false;
};

}  // namespace platform
