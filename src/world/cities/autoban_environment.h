#pragma once

#include "world/cities/highway_environment.h"

namespace zarvo {

// The motorway: traffic in waves and in both directions, a rail along the median, and a petrol station.
class AutobanEnvironment final : public HighwayEnvironment {
public:
    void Describe(platform::Schema& schema) override;

private:
    void InitializeEnvironment() override;
    void Update() override;

    void SendWave();
    void SendMotorwayCar();
    int RandomForwardLane() const;
    void PlaceCar(Car& car, float x, int lane);
    float FrontCarX(int lane) const;
    template <class Person>
    void SendOneOf(const std::vector<platform::Ref<Person>>& persons);
    void BuildRoadside();

    int simelateousCars = 1;
    platform::Ref<platform::Node> gasStationTransform;
    int gasStationMin = 0;
    int gasStationMax = 0;
    int carsInReverse = 0;  // sent forwards since the last oncoming one
};

}  // namespace zarvo
