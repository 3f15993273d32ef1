#pragma once

#include <vector>

#include "world/obstacle.h"
#include "world/traffic/car_type.h"

namespace zarvo {

class ObjectLaneManager;

enum class CarState { Moving, Stopped, ChangingLane };

// A traffic car. It drives along its lane, swerves or stops for what is ahead, and gives way to a horn.
class Car final : public Obstacle {
public:
    void Describe(platform::Schema& schema) override;

    void Rush();
    void StopCar();

    // Ramps the brake, from 0 (off) to 1 (standing).
    void Brake(float target, float duration);

    bool IsGoingReverse() const;
    CarState State() const { return state; }

    CarType carType = CarType::None;

private:
    // On its first outing a car keeps to the speed of its model.
    void Start() override { currentSpeed = speed; }
    void Activating() override;
    void Update() override;
    void Interact() override;

    void LookAhead();
    void AvoidBlock(float distance);
    float RoomInNeighbour(int neighbour) const;
    float RoomBeforeRiderBehind(int inLane) const;
    float GetNearestObstacleDistanceInLane(int inLane) const;
    bool MustRush() const;
    bool IsSirenBehind() const;
    void Drive();
    void RampBrake();

    float speed = 4;
    float rushSpeed = 9;
    std::vector<platform::Ref<platform::Node>> tyreTransforms;
    platform::Ref<ObjectLaneManager> laneManager;

    CarState state = CarState::Moving;
    float currentSpeed = 0;
    bool isRushing = false;
    bool changedLaneSinceRush = false;
    float trafficCheckTime = 0;

    float brakeAmount = 0;
    bool isBraking = false;
    float brakeTime = 0;
    float brakeDuration = 1;
    float startBrakeAmount = 0;
    float targetBrakeAmount = 0;
};

}  // namespace zarvo
