#pragma once

#include <vector>

#include "platform/ui/box.h"

namespace platform {

// Where the items lie along a layout that has room to spare. A row starts at the right, a column at the top.
enum class LayoutAlign { start, center, end };

// Places the boxes of its node's shown children within the node's Box, in tree order. A child's position is
// an offset from its place.
class Layout : public Component {
public:
    void Describe(Schema& schema) override;

    // Box::Arrange calls it.
    void Apply();

protected:
    explicit Layout(LayoutAlign align) : align(align) {}

    virtual void Place(Box& box, const std::vector<Box*>& items) = 0;

    // The x, or y, that lies so far along a run of items of the given length.
    float AlongRow(const Rect& room, float length, float distance) const;
    float AlongColumn(const Rect& room, float length, float distance) const;

    Vector2 spacing;
    Margins padding;
    LayoutAlign align;
    bool fitsContent = false;
    bool isRightToLeft = true;

private:
    void OnBuilt() override;
    void OnEnable() override;
};

// Side by side. Each item keeps its own vertical anchor.
class RowLayout final : public Layout {
public:
    RowLayout() : Layout(LayoutAlign::center) {}

private:
    void Place(Box& box, const std::vector<Box*>& items) override;
};

// One under the other. Each item keeps its own horizontal anchor.
class ColumnLayout final : public Layout {
public:
    ColumnLayout() : Layout(LayoutAlign::start) {}

private:
    void Place(Box& box, const std::vector<Box*>& items) override;
};

// Rows of equal cells from the top, each item in the middle of its cell.
class GridLayout final : public Layout {
public:
    GridLayout() : Layout(LayoutAlign::center) {}

    void Describe(Schema& schema) override;

private:
    void Place(Box& box, const std::vector<Box*>& items) override;

    std::optional<Vector2> cell;  // the first item's size unless set
    int columns = 0;              // as many as fit unless set
};

}  // namespace platform
