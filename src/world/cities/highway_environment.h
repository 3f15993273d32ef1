#pragma once

#include "world/streets/normal_gameplay_environment.h"

namespace zarvo {

class GuardRail;

// A road between cities, along which something long, such as a guard rail, is built now and then.
class HighwayEnvironment : public NormalGameplayEnvironment {
public:
    void Describe(platform::Schema& schema) override;

protected:
    // The next decision on what to build waits until the rider has come to x.
    void PlanNextFeatureAfter(float x) { nextFeatureMeter = legStartMeter + x; }
    void PlanFirstFeature(float metres);
    void PostponeFeature();
    bool IsFeatureDue() const { return nextFeatureMeter <= GetDistanceCovered(); }
    float FeatureStartX() const;

    // Builds the rail ahead of the view, and gives the x at which it ends.
    float BuildGuardRail(int lane);

    platform::Ref<GuardRail> guardRail;

private:
    int guardRailLengthMin = 0;
    int guardRailLengthMax = 0;

    // Every leg's road starts at x 0, while the run's distance goes on from the leg before.
    float legStartMeter = 0;
    float nextFeatureMeter = 0;
};

}  // namespace zarvo
