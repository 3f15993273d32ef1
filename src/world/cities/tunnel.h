#pragma once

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
    void Update() override;

    PieceLoop loop;
    platform::Ref<Obstacle> topObstacle;
    platform::Ref<Obstacle> downObstacle;
    float startX = 0;
    float endX = 0;
};

}  // namespace zarvo
