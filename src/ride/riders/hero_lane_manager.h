#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/curve.h"
#include "platform/core/math.h"

namespace zarvo {

// Carries a rider's body, which is its node, from lane to lane with a little squash and stretch.
class HeroLaneManager final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void ChangeLane(int fromLane, int toLane);
    void ChangeLaneImmediately(int lane);
    void Stop() { isChangingLane = false; }

    // Freezes the running change once it has come so far, from 0 to 1.
    void StopAt(float percent) { stopPercent = percent; }

    bool IsChangingLane() const { return isChangingLane; }
    int PrevLane() const { return prevLane; }
    int NextLane() const { return currentLane; }
    float Flow() const { return time / laneChangeDuration; }

private:
    void Update() override;
    platform::Vector3 PositionIn(int lane) const;

    platform::Curve moveCurve;
    platform::Curve scaleCurve;
    platform::Curve scaleCurveDown;
    float laneChangeDuration = 0.2f;
    float correctionDuration = 0.1f;
    platform::Vector3 positionOffset;

    bool isChangingLane = false;
    int prevLane = 0;
    int currentLane = 0;
    float time = 0;
    platform::Vector3 startPosition;
    std::optional<float> startActualScale;  // when a change interrupts the squash of another
    std::optional<float> stopPercent;
};

}  // namespace zarvo
