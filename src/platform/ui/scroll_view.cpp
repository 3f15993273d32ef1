/*
 * Scrolls by setting the content's local position: from the finger in OnDrag, from the wheel in
 * OnWheel and from the remaining speed in Coast. While a drag lasts, LateUpdate measures the
 * velocity, and once OnEndDrag has cleared isDragging, Coast spends it. WithinEnds supplies the
 * limits for all three. Jumps, the wheel and a new drag stop the old movement first, or it would
 * carry the content on from the new place.
 */
#include "platform/ui/scroll_view.h"

#include "platform/content/component_types.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/ui/box.h"

namespace platform {
namespace {

// Shares that apply each step.
constexpr float kSpeedKept = 0.955f;
constexpr float kSpeedKeptPastEnd = 0.55f;
constexpr float kSpringBack = 0.2f;
constexpr float kFingerSpeedWeight = 0.35f;

constexpr float kPullPastEnd = 0.3f;
constexpr float kRestingUnitsPerSecond = 12;
constexpr float kWheelUnits = 70;
constexpr float kThumbMargin = 8;
constexpr float kLeastThumbHeight = 36;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Schema& schema) {
    schema.Field("content", content);
    schema.Field("horizontal", horizontal);
    schema.Field("vertical", vertical);
    schema.Field("bounded", bounded);
    schema.Field("thumb", thumb);
    schema.Field("onDragStarted", onDragStarted);
    schema.Field("onDragEnded", onDragEnded);
    schema.Field("onMoveEnded", onMoveEnded);
    schema.Action("ScrollToStart", [this] { ScrollToStart(); });
}

void ScrollView::ScrollToStart() {
    StopMoving();
    const Rect view = GetNode().Require<Box>().LocalRect();
    const Rect inner = ContentRect();
    // Adds the gap between the top right corners of view and content, which brings the two
    // together.
    SetPosition(Position() + Vector2{view.Right() - inner.Right(), view.Top() - inner.Top()});
}

void ScrollView::ScrollTo(const Node& node) {
    StopMoving();
    Box& view = GetNode().Require<Box>();
    // Arrange applies the layouts, so it comes before the transforms are read.
    view.Arrange();
    const Transform toView = GetNode().WorldTransform().Inverse() * node.WorldTransform();
    const Vector2 centre = toView.Apply(node.Get<Box>() ? node.Get<Box>()->LocalRect().Center() : Vector2{});
    // With the view's centre at 0, a node 300 below it has y = -300, so the content moves up by
    // 300, or less at an end.
    SetPosition(WithinEnds(Position() + view.LocalRect().Center() - centre));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    isDragging = true;
    StopMoving();
    // Setting lastPosition too keeps the first velocity sample from including movement before the
    // drag.
    lastPosition = positionAtPress = Position();
    onDragStarted();
    OnDragStarted.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Box& view = GetNode().Require<Box>();
    // Taken from the press each time, not from the last step, so the resistance past an end does
    // not build up.
    const Vector2 wanted =
        positionAtPress + view.FromScreen(event.position) - view.FromScreen(event.pressPosition);
    // Within the ends both values are equal and the finger is followed exactly. Past an end, 100
    // units of pull show as 30.
    SetPosition(Lerp(WithinEnds(wanted), wanted, kPullPastEnd));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    isDragging = false;
    onDragEnded();
    OnDragEnded.Raise();
}

bool ScrollView::OnWheel(float notches) {
    StopMoving();
    SetPosition(WithinEnds(Position() - Vector2{1, 1} * (notches * kWheelUnits)));
    return true;
}

void ScrollView::LateUpdate() {
    if (isDragging) {
        // Smooths out uneven finger movement: from rest, a finger at a steady 1000 units per
        // second gives 350, then 577.5.
        velocity = Lerp(velocity, (Position() - lastPosition) / Time::UnscaledDelta(), kFingerSpeedWeight);
        lastPosition = Position();
    } else {
        Coast();
    }
    PlaceThumb();
}

void ScrollView::Coast() {
    const bool wasMoving = velocity != Vector2{};
    const Vector2 position = Position() + velocity * Time::UnscaledDelta();
    const Vector2 allowed = WithinEnds(position);
    // Axes leaves out a direction that does not scroll. Within half a unit of the end the content
    // snaps to it, which finishes the spring.
    const bool isPastEnd = ((allowed - position) * Axes()).Length() > 0.5f;
    // Each step takes back a fifth of the overshoot: 100 units past the end become 80.
    SetPosition(isPastEnd ? Lerp(position, allowed, kSpringBack) : allowed);

    velocity = velocity * (isPastEnd ? kSpeedKeptPastEnd : kSpeedKept);
    // Without earlier speed there is no movement to report, so content let go at rest past an end
    // springs back without OnMoveEnded.
    if (!wasMoving || velocity.Length() > kRestingUnitsPerSecond) return;
    StopMoving();
    onMoveEnded();
    OnMoveEnded.Raise();
}

Vector2 ScrollView::Position() const {
    return content->AnchoredPosition();
}

void ScrollView::SetPosition(Vector2 position) {
    if (horizontal) content->GetNode().SetLocalX(position.x);
    if (vertical) content->GetNode().SetLocalY(position.y);
}

Vector2 ScrollView::Axes() const {
    return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f};
}

Rect ScrollView::ContentRect() const {
    const Rect own = content->LocalRect();
    Vector2 corner{own.x, own.y};
    // Adds up the offsets from the content to this node, which gives the rectangle in the view's
    // space as long as no node on the way is scaled or turned.
    for (const Node* node = &content->GetNode(); node && node != &GetNode(); node = node->Parent()) {
        corner += node->LocalTransform().origin.XY();
    }
    return {corner.x, corner.y, own.width, own.height};
}

Vector2 ScrollView::WithinEnds(Vector2 position) const {
    if (!bounded) return position;
    const Rect view = GetNode().Require<Box>().LocalRect();
    const Rect inner = ContentRect();
    // Content that is smaller than the view rests at the top right.
    const Vector2 start = Position() + Vector2{view.Right() - inner.Right(), view.Top() - inner.Top()};
    // The range of travel: a view 400 high with content of 1000 allows positions from start.y to
    // start.y + 600.
    const Vector2 spare = inner.Size() - view.Size();
    return {std::clamp(position.x, start.x, start.x + std::max(spare.x, 0.0f)),
            std::clamp(position.y, start.y, start.y + std::max(spare.y, 0.0f))};
}

void ScrollView::PlaceThumb() {
    if (!thumb) return;
    const Rect view = GetNode().Require<Box>().LocalRect();
    const Rect inner = ContentRect();
    const float spare = inner.height - view.height;
    thumb->GetNode().SetShown(spare > 1);
    // Also keeps the divisions below away from zero.
    if (spare <= 1) return;
    const float run = view.height - 2 * kThumbMargin;
    // The thumb's share of the run is the visible share of the content: 400 of 1000 in a run of
    // 384 gives 153.6.
    thumb->SetHeight(std::max(kLeastThumbHeight, run * view.height / inner.height));
    // Measured from the middle: 0.5 of the free run at the start of the list, -0.5 at its end. The
    // clamp holds the thumb in place while the content is pulled past an end.
    thumb->GetNode().SetLocalY((run - thumb->Height()) *
                               (0.5f - Clamp01((inner.Top() - view.Top()) / spare)));
}

}  // namespace platform
