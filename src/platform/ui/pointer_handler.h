#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

// One finger as a control sees it, in screen pixels with y growing upwards.
struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  // since this finger's last event
};

// The base of whatever can be touched. The Box of its node is its area, and a touch goes to the handlers of
// the topmost such node alone, which follow one finger at a time.
//
// Every OnPointerDown is followed by an OnPointerUp and every OnBeginDrag by an OnEndDrag, even when the node
// is hidden or the app loses the focus in between.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the finger was lifted on the node without having dragged anything.
    virtual void OnPointerClick(const PointerEvent&) {}
    // The pressing finger comes onto, or leaves, the node.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    // A drag goes to the nearest handler that takes drags, on the pressed node or above it.
    virtual bool TakesDrags() const { return false; }
    // Gets the place of the press; an OnDrag with the finger's present place follows at once.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    // False passes the wheel on to the handlers above.
    virtual bool OnWheel(float /*notches*/) { return false; }

    // False lets touches through to whatever lies beneath.
    virtual bool CatchesTouches() const { return true; }
    // False swallows touches without acting on them.
    virtual bool IsInteractable() const { return true; }
};

// The base of a component that only follows drags.
class DragHandler : public PointerHandler {
public:
    bool TakesDrags() const final { return true; }
};

// Keeps touches from whatever is drawn beneath its Box.
class TapBlocker final : public PointerHandler {};

}  // namespace platform
