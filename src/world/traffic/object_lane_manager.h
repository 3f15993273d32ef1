#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace zarvo {

class EnvironmentObject;

// Slides the car or chaser on its node from one lane to another. The object keeps its facing.
class ObjectLaneManager final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void ChangeLane(int fromLane, int toLane);
    void ChangeLaneImmediately(int lane);
    void Stop() { isChangingLane = false; }

    // The owner's brake, from 0 to 1, slows the change.
    void SetBrake(float value) { brake = value; }

    bool IsChangingLane() const { return isChangingLane; }
    int PrevLane() const { return prevLane; }
    int NextLane() const { return currentLane; }
    float Flow() const { return time / laneChangeDuration; }

    // The object already counts as being in the new lane.
    bool IsLaneChangedYet() const { return laneChanged; }

    float laneChangeDuration = 0.5f;

private:
    void OnBuilt() override;
    void Update() override;
    void Place(float flow);

    platform::Ref<EnvironmentObject> car;
    int prevLane = 0;
    int currentLane = 0;
    float time = 0;
    platform::Vector3 startPosition;
    float brake = 0;
    bool isChangingLane = false;
    bool laneChanged = false;
};

}  // namespace zarvo
