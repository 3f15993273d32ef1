/*
 * Detects overlaps by polling: in LateUpdate an area tests itself against the active ones and
 * reports how the result differs from its stored visitors. Enabling enters the area in a per-game
 * list; disabling takes it out and forgets its visitors without reporting exits. Exits come before
 * entries.
 */
#include "platform/core/trigger_area.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/per_game.h"

namespace platform {
namespace {

struct ActiveAreas : std::vector<Ref<TriggerArea>> {};

}  // namespace

REGISTER_COMPONENT(TriggerArea);

void TriggerArea::Describe(Schema& schema) {
    schema.Field("size", size);
    schema.Field("offset", offset);
    schema.Field("notices", notices);
    schema.Field("onEnter", onEnter);
    schema.Field("onExit", onExit);
}

Rect TriggerArea::Bounds() const {
    const Transform placement = GetNode().WorldTransform();
    const Vector2 center = placement.Apply(offset);
    // The axis lengths carry the node's scale but not its rotation: a 1 by 1 box on a node scaled
    // by 2 measures 2 by 2, however it is turned.
    const Vector2 scaled = size * Vector2{placement.xAxis.Length(), placement.yAxis.Length()};
    return {center.x - scaled.x / 2, center.y - scaled.y / 2, scaled.x, scaled.y};
}

void TriggerArea::SetBox(Vector2 newSize, Vector2 newOffset) {
    size = newSize;
    offset = newOffset;
}

void TriggerArea::OnEnable() {
    PerGame<ActiveAreas>().push_back(this);
}

void TriggerArea::OnDisable() {
    std::erase(PerGame<ActiveAreas>(), this);
    visitors.clear();
}

void TriggerArea::LateUpdate() {
    std::vector<Ref<TriggerArea>> present;
    for (const Ref<TriggerArea>& other : PerGame<ActiveAreas>()) {
        if (other && IsVisitedBy(*other)) present.push_back(other);
    }
    // Order counts here as well, but an area that merely changed places is in both lists and
    // raises nothing below.
    if (present == visitors) return;

    // Listeners may show and hide areas, this one included, so these lists are our own.
    const std::vector<Ref<TriggerArea>> before = std::exchange(visitors, present);
    for (const Ref<TriggerArea>& other : before) {
        if (!IsActive() || !other || std::ranges::count(present, other) > 0) continue;
        OnExit.Raise(other->GetNode());
        onExit();
    }
    for (const Ref<TriggerArea>& other : present) {
        if (!IsActive() || std::ranges::count(before, other) > 0) continue;
        OnEnter.Raise(other->GetNode());
        onEnter();
    }
}

bool TriggerArea::IsVisitedBy(const TriggerArea& other) const {
    // One-sided: the other's tag decides, whatever the other area notices itself.
    return &other != this && other.GetNode().Tag() == notices && Bounds().Overlaps(other.Bounds());
}

}  // namespace platform
