/*
 * Places the rectangles of a UI tree. A box takes a part of the rectangle of the box above it,
 * finds its pivot's place there and hands that to its node as the anchor, unless a layout slot
 * decides an axis. Sizes are worked out on demand through the parents but anchors are stored, so
 * changes of size, pivot or anchors must walk down the tree again. Screen points go through the
 * canvas above, if there is one.
 */
#include "platform/ui/box.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/render/corners.h"
#include "platform/render/graphic.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/mask.h"

namespace platform {
namespace {

constexpr Vector2 kDefaultSize{100, 100};

// A point or a stretch of a rectangle, in fractions: written as a name or as [x, y].
struct Span {
    static Span FromContent(const Value& value);

    Vector2 min;
    Vector2 max;
};

// Equal ends on an axis pin the box to a point there, and different ends stretch it. With y up,
// "stretch-top" spans the full width at y = 1.
constexpr std::pair<std::string_view, Span> kNamedSpans[] = {
    {"top-left", {{0, 1}, {0, 1}}},           {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

Span Span::FromContent(const Value& value) {
    if (value.IsList()) {
        Vector2 point;
        ReadPlain(value, point);
        return {point, point};
    }
    for (const auto& [name, span] : kNamedSpans) {
        if (name == value.Text()) return span;
    }
    value.Fail("there is no anchor or pivot '" + value.Text() + "'");
}

}  // namespace

REGISTER_COMPONENT(Box);

Margins Margins::FromContent(const Value& value) {
    const std::vector<Value> sides = value.OneOrMany();
    if (sides.empty() || 4 % sides.size() != 0) value.Fail("expected 1, 2 or 4 numbers");
    // The index wraps round, so two numbers a and b are read as a, b, a, b. Three are refused, as
    // 4 is not a multiple of 3.
    const auto side = [&](size_t index) { return sides[index % sides.size()].Float(); };
    return {side(0), side(1), side(2), side(3)};
}

Rect Margins::Inside(const Rect& area) const {
    return {area.x + left, area.y + bottom, area.width - left - right, area.height - top - bottom};
}

void Box::Describe(Schema& schema) {
    Span anchor{anchorMin, anchorMax}, pivotSpan{pivot, pivot};
    schema.Field("anchor", anchor);
    // These two come after "anchor" because they refer to the corners of the same span, so each
    // can adjust one end of a named anchor.
    schema.Field("anchorMin", anchor.min);
    schema.Field("anchorMax", anchor.max);
    schema.Field("pivot", pivotSpan);
    anchorMin = anchor.min;
    anchorMax = anchor.max;
    pivot = pivotSpan.min;
    schema.Field("size", size);
    schema.Field("margin", margin);
    schema.Field("ignoreLayout", ignoresLayout);
}

void Box::OnBuilt() {
    const Graphic* graphic = size ? nullptr : GetNode().Get<Graphic>();
    // A size of its own wins over the picture's, and with neither, Size falls back to
    // kDefaultSize. This precedes UpdateAnchor, which may need the size.
    if (graphic && graphic->GetPicture()) size = graphic->GetPicture().Info().box.Size();
    UpdateAnchor();
}

Box* Box::Around(const Node& node) {
    return node.GetInParents<Box>();
}

Rect Box::AnchorArea() const {
    // The node must have a parent here, though not one with a box: without a box above, the area
    // is empty and lies at the origin.
    const Box* parent = Around(*GetNode().Parent());
    const Rect whole = parent ? parent->LocalRect() : Rect{};
    const Vector2 corner = Vector2{whole.x, whole.y} + anchorMin * whole.Size();
    const Vector2 span = (anchorMax - anchorMin) * whole.Size();
    const Rect area{corner.x, corner.y, span.x, span.y}, inside = margin.Inside(area);
    // Margins count only along a stretched axis. In a parent from x = -200 to 200, anchors 0 and 1
    // with margins 10 left and 30 right give x = -190 and width 360.
    const Rect& alongX = anchorMin.x == anchorMax.x ? area : inside;
    const Rect& alongY = anchorMin.y == anchorMax.y ? area : inside;
    // Margins wider than the area would make the extent negative, so it stops at 0.
    return {alongX.x, alongY.y, std::max(alongX.width, 0.f), std::max(alongY.height, 0.f)};
}

Vector2 Box::Size() const {
    const Vector2 own = size.value_or(kDefaultSize);
    // A box pinned on both axes needs nothing from its parents, which ends the climb from Size
    // through AnchorArea to the parent's Size.
    if (anchorMin == anchorMax) return own;
    const Rect area = AnchorArea();
    return {anchorMin.x == anchorMax.x ? own.x : area.width,
            anchorMin.y == anchorMax.y ? own.y : area.height};
}

Rect Box::LocalRect() const {
    const Vector2 extent = Size();
    // The pivot is the origin: a 100 by 40 box with pivot (0.5, 1) gives {-50, -40, 100, 40}.
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

void Box::SetSize(Vector2 value) {
    // The boxes below are anchored in this rectangle, so the whole branch is walked, but not for
    // an unchanged size.
    if (std::exchange(size, value) != value) UpdateAnchors(GetNode());
}

void Box::SetPivot(Vector2 value) {
    pivot = value;
    UpdateAnchors(GetNode());
}

void Box::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    UpdateAnchors(GetNode());
}

Vector2 Box::AnchoredPosition() const {
    return GetNode().LocalPosition().XY();
}

void Box::SetAnchoredPosition(Vector2 offset) {
    GetNode().SetLocalX(offset.x);
    GetNode().SetLocalY(offset.y);
}

void Box::PlaceInSlot(std::optional<float> x, std::optional<float> y) {
    // The slot holds only under this parent and lapses when the node moves to another. An axis
    // without a value keeps its ordinary anchor, and the change shows at the next UpdateAnchor.
    slotOwner = GetNode().Parent();
    slotX = x;
    slotY = y;
}

void Box::UpdateAnchor() {
    const Rect area = AnchorArea();
    Vector2 anchor = Vector2{area.x, area.y} + pivot * area.Size();
    if (slotOwner == GetNode().Parent()) {
        const Vector2 centre = LocalRect().Center();
        // A slot names the centre while the anchor places the pivot. With pivot 0 and width 100
        // the centre is at 50, so a slot at 80 puts the anchor at 30.
        if (slotX) anchor.x = *slotX - centre.x;
        if (slotY) anchor.y = *slotY - centre.y;
    }
    GetNode().SetAnchor(anchor);
}

void Box::Arrange() {
    // Layouts run first, because the anchors depend on the sizes that they settle.
    ApplyLayouts(GetNode());
    UpdateAnchors(GetNode());
}

void Box::ApplyLayouts(Node& node) {
    // A leaf with fewer than two components can't have both a box and a layout, so it is left
    // before any lookup.
    if (node.Components().size() < 2 && node.Children().empty()) return;
    // Inner ones first: an outer layout needs the sizes that they fit themselves to.
    for (const auto& child : node.Children()) {
        if (child->IsShown()) ApplyLayouts(*child);
    }
    if (Layout* layout = node.Get<Layout>(); layout && layout->IsEnabled()) layout->Apply();
}

void Box::UpdateAnchors(Node& node) {
    if (Box* box = node.Get<Box>()) box->UpdateAnchor();
    for (const auto& child : node.Children()) {
        // A hidden branch keeps its old anchors until a walk reaches it after it is shown.
        if (child->IsShown()) UpdateAnchors(*child);
    }
}

Transform Box::LocalToScreen() const {
    const Canvas* canvas = GetNode().GetInParents<Canvas>();
    return canvas ? canvas->WorldToScreen() * GetNode().WorldTransform() : GetNode().WorldTransform();
}

Vector2 Box::ToScreen(Vector2 localPoint) const {
    return LocalToScreen().Apply(localPoint);
}

Vector2 Box::FromScreen(Vector2 screenPoint) const {
    return LocalToScreen().Inverse().Apply(screenPoint);
}

Rect Box::ScreenRect() const {
    return BoundsOf(CornersOf(LocalRect(), LocalToScreen()));
}

bool Box::Contains(Vector2 screenPoint) const {
    const Transform toScreen = LocalToScreen();
    // A transform that flattens the box has no inverse, so this is tested first and such a box
    // contains nothing.
    if (toScreen.Determinant() == 0 || !LocalRect().Contains(toScreen.Inverse().Apply(screenPoint)))
        return false;
    for (const Node* above = GetNode().Parent(); above; above = above->Parent()) {
        const Mask* mask = above->Get<Mask>();
        // Asking the nearest enabled mask is enough, since its box asks the next one above in
        // turn. A mask on this box's own node does not count.
        if (mask && mask->IsEnabled()) return above->Require<Box>().Contains(screenPoint);
    }
    return true;
}

}  // namespace platform
