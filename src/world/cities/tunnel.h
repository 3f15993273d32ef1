#pragma once

#include <array>
#include <utility>

#include "platform/core/component.h"
#include "world/cities/piece_loop.h"

namespace zarvo {

class Obstacle;

// A tunnel of the northern road, whose walls close the outer lanes. It hides once the view has left it
// behind.
class Tunnel final : public platform::Component {
public:
    static inline platform::Ref<Tunnel> Instance;

    void Describe(platform::Schema& schema) override;

    void Activate(float x, float length);
    void Deactivate();
    bool IsActive() const { return GetNode().IsShown(); }
    bool IsInContactArea(float heroStartX, float heroEndX) const;

    // The stretch of road, from the bottom of its far wall to the top of the view, that the far wall hides
    // now; empty when it hides nothing.
    std::pair<float, float> HiddenSpan() const { return hiddenSpan; }

private:
    void OnBuilt() override;
    void OnCreate() override;
    void Update() override;
    void PlaceWayOut();
    void FindHiddenSpan();

    PieceLoop loop;
    platform::Ref<Obstacle> topObstacle;
    platform::Ref<Obstacle> downObstacle;

    // The far and the near side of the way out, which stand where the last piece ends; their depths are
    // kept as offsets from the pieces' own.
    std::array<platform::Ref<platform::Node>, 2> exitTransforms;
    std::array<float, 2> exitDepths{};
    float farWallTop = 0;  // above the tunnel's base
    std::pair<float, float> hiddenSpan;
    float startX = 0;
    float endX = 0;
};

// Set on a layer of the scenery that lies wholly behind the tunnel's far wall: what the wall hides of it is
// not drawn.
class HiddenByTunnel final : public platform::Component {
private:
    void Draw(platform::Pen& pen) override;
};

}  // namespace zarvo
