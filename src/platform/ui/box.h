#pragma once

#include <optional>

#include "platform/content/value.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

// Room kept on each side. Written as one number, [horizontal, vertical] or [left, top, right, bottom].
struct Margins {
    static Margins FromContent(const Value& value);
    Rect Inside(const Rect& area) const;

    float left = 0, top = 0, right = 0, bottom = 0;
};

// A node's rectangle on a canvas, anchored in the nearest box above it. The node lies at the box's pivot, and
// its local position is the offset from the anchor, y up.
class Box : public Component {
public:
    void Describe(Schema& schema) override;

    // The box of the node or else of its nearest ancestor that has one; null when there is none.
    static Box* Around(const Node& node);

    // Along a stretched axis the size follows the parent's, and setting it has no effect.
    virtual Vector2 Size() const;
    void SetSize(Vector2 value);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    // Fractions of the box, and of its parent, from the bottom left.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);

    // The node's local position.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 offset);

    // In the node's own coordinates.
    Rect LocalRect() const;

    // Screen points are pixels from the bottom left, y up.
    Vector2 ToScreen(Vector2 localPoint) const;
    Vector2 FromScreen(Vector2 screenPoint) const;
    Rect ScreenRect() const;
    // False where a Mask above cuts the box off.
    bool Contains(Vector2 screenPoint) const;

    // Brings the layouts and anchors of this box and all under it up to date. That happens at the end of
    // every step anyway; call it to measure what has just been added.
    void Arrange();

    // For layouts: puts the box's centre at a point of its parent, along one axis or both.
    void PlaceInSlot(std::optional<float> x, std::optional<float> y);
    bool IgnoresLayout() const { return ignoresLayout; }

protected:
    void OnBuilt() override;
    void OnEnable() override { UpdateAnchor(); }
    virtual void UpdateAnchor();

    std::optional<Vector2> size;

private:
    static void ApplyLayouts(Node& node);
    static void UpdateAnchors(Node& node);
    Transform LocalToScreen() const;
    // The part of the parent between the anchors, less the margins.
    Rect AnchorArea() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Margins margin;
    bool ignoresLayout = false;
    Ref<Node> slotOwner;
    std::optional<float> slotX;
    std::optional<float> slotY;
};

}  // namespace platform
