/*
 * Lays out child boxes in three ways on one base. Layout::Apply gathers the children that take
 * part and hands them to the subclass's Place, which may first resize the Box to its content, then
 * reads the padded room and gives each item a slot. AlongRow and AlongColumn turn a distance along
 * the run into a coordinate, with alignment and direction applied.
 */
#include "platform/ui/layout.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"

namespace platform {
namespace {

float RunLength(const std::vector<Box*>& items, float Vector2::*axis, float gap) {
    // Starting at minus one gap cancels the gap added after the last item: three items of 100 with
    // a gap of 10 give -10 + 330 = 320.
    float length = items.empty() ? 0 : -gap;
    for (const Box* item : items) length += item->Size().*axis + gap;
    return length;
}

}  // namespace

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

void Layout::Describe(Schema& schema) {
    schema.Field("spacing", spacing);
    schema.Field("padding", padding);
    schema.Field("align", align);
    schema.Field("fit", fitsContent);
    schema.Field("rightToLeft", isRightToLeft);
}

void Layout::OnBuilt() {
    if (!GetNode().Get<Box>()) throw ContentError(GetNode().Path() + ": a layout needs a Box");
}

void Layout::OnEnable() {
    GetNode().Require<Box>().Arrange();
}

void Layout::Apply() {
    std::vector<Box*> items;
    for (const auto& child : GetNode().Children()) {
        // Hidden children take up no room, nor do those without a Box or that ignore layouts.
        Box* item = child->IsShown() ? child->Get<Box>() : nullptr;
        if (item && !item->IgnoresLayout()) items.push_back(item);
    }
    Place(GetNode().Require<Box>(), items);
}

float Layout::AlongRow(const Rect& room, float length, float distance) const {
    // The alignments count 0, 1, 2, so half of that is the share of spare room that goes before
    // the items. A centred run of 320 in a room of 400 starts 40 in.
    distance += (room.width - length) * static_cast<float>(align) / 2;
    return isRightToLeft ? room.Right() - distance : room.Left() + distance;
}

float Layout::AlongColumn(const Rect& room, float length, float distance) const {
    return room.Top() - distance - (room.height - length) * static_cast<float>(align) / 2;
}

void RowLayout::Place(Box& box, const std::vector<Box*>& items) {
    const float length = RunLength(items, &Vector2::x, spacing.x);
    // The width must be set before LocalRect is read, or the items would be placed in the old
    // room.
    if (fitsContent) box.SetWidth(length + padding.left + padding.right);
    const Rect room = padding.Inside(box.LocalRect());
    float distance = 0;
    for (Box* item : items) {
        // The slot is the item's centre, hence half its width. The nullopt leaves the vertical
        // place alone.
        item->PlaceInSlot(AlongRow(room, length, distance + item->Width() / 2), std::nullopt);
        distance += item->Width() + spacing.x;
    }
}

void ColumnLayout::Place(Box& box, const std::vector<Box*>& items) {
    const float length = RunLength(items, &Vector2::y, spacing.y);
    if (fitsContent) box.SetHeight(length + padding.top + padding.bottom);
    const Rect room = padding.Inside(box.LocalRect());
    float distance = 0;
    for (Box* item : items) {
        item->PlaceInSlot(std::nullopt, AlongColumn(room, length, distance + item->Height() / 2));
        distance += item->Height() + spacing.y;
    }
}

void GridLayout::Describe(Schema& schema) {
    Layout::Describe(schema);
    schema.Field("cell", cell);
    schema.Field("columns", columns);
}

void GridLayout::Place(Box& box, const std::vector<Box*>& items) {
    const Vector2 extent = cell ? *cell : items.empty() ? Vector2{} : items.front()->Size();
    const Vector2 pitch = extent + spacing;
    // A row of n cells has n - 1 gaps, so one more spacing makes the division exact: a room of 320
    // with cells of 100 and a spacing of 10 gives 330 / 110 = 3. The lower bound on the pitch
    // avoids dividing by zero.
    const float fitting = (padding.Inside(box.LocalRect()).width + spacing.x) / std::max(pitch.x, 1.f);
    // The small addition keeps a rounding error just below a whole number from costing a column.
    const size_t perRow = columns > 0 ? columns : std::max(1, static_cast<int>(fitting + 1e-3f));
    // Rounds up: 7 items at 3 per row make 3 rows.
    const size_t rows = (items.size() + perRow - 1) / perRow;
    if (fitsContent) box.SetHeight(std::max(0.f, rows * pitch.y - spacing.y) + padding.top + padding.bottom);

    const Rect room = padding.Inside(box.LocalRect());
    // The length of a full row, also for a last row with fewer items, so that its cells line up
    // with those above.
    const float rowLength = perRow * pitch.x - spacing.x;
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->PlaceInSlot(AlongRow(room, rowLength, i % perRow * pitch.x + extent.x / 2),
                              room.Top() - i / perRow * pitch.y - extent.y / 2);
    }
}

}  // namespace platform
