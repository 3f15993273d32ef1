/*
 * Keeps a component's hooks in step with its enabled flag and its node's visibility, and hands its
 * timed calls and routines to the world's scheduler. Refresh compares the wanted state with
 * isActive and runs a hook only on a change.
 */
#include "platform/core/component.h"

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/world.h"

namespace platform {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // Before creation only the flag is stored; Refresh reads it later.
    if (isCreated) Refresh();
}

Task Component::CallAfter(float seconds, Callback<> call) {
    return Task(World::Current().scheduler.CallAfter(*this, seconds, std::move(call)));
}

void Component::CancelInvokes() {
    World::Current().scheduler.CancelCalls(*this);
}

Task Component::StartRoutine(Routine routine) {
    if (!node->IsShownInTree()) {
        Log("{} cannot start a routine on the hidden node {}", TypeName(typeid(*this)), node->Path());
        return {};
    }
    // Set before the start, since the routine's first step may hide the node and StopRoutines
    // relies on this flag.
    hasRoutines = true;
    return Task(World::Current().scheduler.Start(*this, std::move(routine)));
}

void Component::StopRoutines() {
    if (std::exchange(hasRoutines, false)) World::Current().scheduler.StopRoutines(*this);
}

void Component::Refresh() {
    if (!node->IsShownInTree()) {
        StopRoutines();
    } else if (!std::exchange(isCreated, true)) {
        OnCreate();
    }

    // OnCreate may have hidden the node or disabled the component.
    const bool shouldBeActive = isEnabled && node->IsShownInTree();
    if (std::exchange(isActive, shouldBeActive) == shouldBeActive) return;
    if (isActive) {
        if (NeedsSteps()) World::Current().isStepListStale = true;
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace platform
