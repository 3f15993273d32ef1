#pragma once

#include <vector>

#include "platform/ui/box.h"

namespace platform {

// The outermost box of an interface. On the screen it is 1280x720 units, wider or taller as the screen's
// shape asks, with its origin in the middle; world positions under it are canvas units. In the world it is a
// sheet of a set size, seen by the cameras.
class Canvas final : public Box {
public:
    static constexpr Vector2 kLeastSize{1280, 720};

    void Describe(Schema& schema) override;

    // The active canvases from back to front: those in the world by their camera's turn and then by depth,
    // then those on the screen by sort order.
    static std::vector<Canvas*> All();
    // Pixels per unit, and size in units, of every screen canvas.
    static float Scale();
    static Vector2 ScreenSize();

    Vector2 Size() const override { return isInWorld ? Box::Size() : ScreenSize(); }
    bool IsInWorld() const { return isInWorld; }
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int order) { sortOrder = order; }

    // From the world positions of the nodes under it to screen points.
    Transform WorldToScreen() const;

private:
    static constexpr int kAfterTheGame = 10000;

    int Priority() const override { return kAfterTheGame; }
    void OnBuilt() override;
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
    void UpdateAnchor() override;
    void Draw(Pen& pen) override;

    int sortOrder = 0;
    bool isInWorld = false;
};

}  // namespace platform
