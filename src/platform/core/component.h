#pragma once

#include "platform/core/callback.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scheduler.h"

namespace platform {

class Node;
class Schema;
struct Pen;

// A piece of behaviour on a node. docs/architecture.md gives the order of the hooks.
class Component : public Object {
public:
    // Says what content may set and call. It may run several times, so it does nothing else.
    virtual void Describe(Schema&) {}

    Node& GetNode() const { return *node; }

    // A disabled component gets no Start or per-step hooks; its calls and routines go on.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);

    // Enabled, on a node that is shown along with all its ancestors.
    bool IsActive() const { return isActive; }

    // Calls a lambda or a member function after some game time, even if the node is hidden by then.
    template <class Function>
    Task Invoke(float seconds, Function function) {
        return CallAfter(seconds, Callback<>(this, std::move(function)));
    }

    template <std::derived_from<Component> Self>
    Task Invoke(float seconds, void (Self::*method)()) {
        return CallAfter(seconds, Callback<>(static_cast<Self*>(this), method));
    }

    void CancelInvokes();

    // Runs the routine's first step at once. It ends when the node is hidden, and cannot start on a hidden
    // one.
    Task StartRoutine(Routine routine);
    void StopRoutines();

protected:
    // Lower goes first, in every hook; equals go in tree order.
    virtual int Priority() const { return 0; }

    // Once, as soon as the whole scene or template is built, even on a hidden node. It is for looking up
    // parts of that tree; other components may not have had any hook yet.
    virtual void OnBuilt() {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}

private:
    friend class DrawList;
    friend class Node;
    friend class World;

    // Overriding one of these asks for it. The defaults sign off, so that a component without per-step work
    // costs nothing; they are private so that no override calls them.
    virtual void Update() { usesUpdate = false; }
    virtual void Animate() { usesAnimate = false; }
    virtual void LateUpdate() { usesLateUpdate = false; }

    // For the platform's own components: adds to the frame, or changes how the nodes below are drawn.
    virtual void Draw(Pen&) {}

    Task CallAfter(float seconds, Callback<> call);
    bool NeedsSteps() const { return !isStarted || usesUpdate || usesAnimate || usesLateUpdate; }

    // Runs the hooks that bring the component in line with its node and its enabled flag.
    void Refresh();

    Node* node = nullptr;
    bool isEnabled = true;
    bool isActive = false;
    bool isCreated = false;
    bool isStarted = false;
    bool hasRoutines = false;
    bool usesUpdate = true;
    bool usesAnimate = true;
    bool usesLateUpdate = true;
};

}  // namespace platform
