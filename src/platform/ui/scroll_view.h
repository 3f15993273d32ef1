#pragma once

#include "platform/content/call_list.h"
#include "platform/core/event.h"
#include "platform/ui/pointer_handler.h"

namespace platform {

class Box;

// A window onto a larger child, which is dragged, flung or wheeled and springs back from its ends. The scroll
// position is the content's local position, so code may set that too.
class ScrollView final : public DragHandler {
public:
    void Describe(Schema& schema) override;

    bool IsDragging() const { return isDragging; }
    void StopMoving() { velocity = {}; }
    // To the top, or the right-hand end.
    void ScrollToStart();
    // Brings a node of the content as near to the middle as the ends allow.
    void ScrollTo(const Node& node);

    Event<> OnDragStarted;
    Event<> OnDragEnded;
    Event<> OnMoveEnded;

private:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    bool OnWheel(float notches) override;
    void OnDisable() override { StopMoving(); }
    void LateUpdate() override;

    Vector2 Position() const;
    void SetPosition(Vector2 position);
    Vector2 Axes() const;
    Rect ContentRect() const;
    // The nearest position at which the content leaves no gap in the view.
    Vector2 WithinEnds(Vector2 position) const;
    void Coast();
    void PlaceThumb();

    Ref<Box> content;
    bool horizontal = false;
    bool vertical = true;
    bool bounded = true;
    Ref<Box> thumb;  // shows where a vertical list is
    CallList onDragStarted;
    CallList onDragEnded;
    CallList onMoveEnded;

    bool isDragging = false;
    Vector2 positionAtPress;
    Vector2 lastPosition;
    Vector2 velocity;
};

}  // namespace platform
