#pragma once

#include <vector>

#include "platform/content/display_text.h"
#include "world/environment_object.h"

namespace zarvo {

// An obstacle between lanes k and k + 1 carries lane k.
enum class ObstacleCollidingType { Collider, BetweenLanes, NoColliding };

// A road object that ends the ride of whoever runs into it.
class Obstacle : public EnvironmentObject {
public:
    void Describe(platform::Schema& schema) override;

    using EnvironmentObject::Activate;

    // Takes the nearest lane in which it may stand.
    void Activate(float positionX, int newLane) override;
    int LaneToStandIn(int wanted) const override;

    ObstacleCollidingType collidingType = ObstacleCollidingType::Collider;

    // Its name in the quests, which count obstacles of the same name as one kind.
    platform::DisplayText Text;

protected:
    void Activating() override;
    void Deactivating() override;

private:
    std::vector<bool> canShowInLanes;
};

// An obstacle that slides along the road for good.
class MovingObstacle final : public Obstacle {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Update() override { MoveAt(speed); }

    float speed = 0;
};

}  // namespace zarvo
