#pragma once

#include <array>

#include "platform/core/component.h"
#include "world/cities/piece_loop.h"

namespace zarvo {

class Obstacle;

// A tunnel of the northern road, whose walls close the outer lanes. It hides once the view has left it
// behind.
class Tunnel final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Activate(float x, float length);
    void Deactivate();
    bool IsActive() const { return GetNode().IsShown(); }
    bool IsInContactArea(float heroStartX, float heroEndX) const;

private:
    void OnCreate() override;
    void Update() override;
    void PlaceWayOut();

    PieceLoop loop;
    platform::Ref<Obstacle> topObstacle;
    platform::Ref<Obstacle> downObstacle;

    // The far and the near side of the way out, which stand where the last piece ends; their depths are
    // kept as offsets from the pieces' own.
    std::array<platform::Ref<platform::Node>, 2> exitTransforms;
    std::array<float, 2> exitDepths{};
    float startX = 0;
    float endX = 0;
};

}  // namespace zarvo
