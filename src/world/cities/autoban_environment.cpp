/*
 * Runs the motorway by distance: each Update sends cars and people when their meters are due, and
 * decides on the roadside when a feature is due. Cars, people and the rail are reused objects, so
 * a sender first looks for a hidden one and sends nothing when there is none.
 * InitializeEnvironment must run first, since it plans the first decision.
 */
#include "world/cities/autoban_environment.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "world/cities/guard_rail.h"
#include "world/people/npc.h"
#include "world/people/npc_hitchhiker.h"
#include "world/traffic/car.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(AutobanEnvironment);

namespace {

struct Spot {
    float x;
    int lane;
};

// Lanes below kOncomingLanes are oncoming, so of these only the car in lane 1 is mirrored.
constexpr std::array kOpeningCars{Spot{-3, 3}, Spot{0, 5}, Spot{3, 1}};
constexpr std::array kPeopleLanes{0, 6, 2, 3};
constexpr int kOncomingLanes = 3;
constexpr int kForwardCarsPerOncoming = 4;
constexpr float kCarGapMetres = 5;

constexpr Spot kOpeningRail{-10, kOncomingLanes - 1};
constexpr float kOpeningRailMetres = 200;
constexpr float kFirstDecisionMetres = 300;
constexpr float kRailChance = 0.6f;
constexpr float kFreeMetresAfterRail = 200;
constexpr float kStationMetresBehindView = 10;

}  // namespace

void AutobanEnvironment::Describe(Schema& schema) {
    HighwayEnvironment::Describe(schema);
    schema.Field("simelateousCars", simelateousCars);
    schema.Field("gasStationTransform", gasStationTransform);
    schema.Field("gasStationMin", gasStationMin);
    schema.Field("gasStationMax", gasStationMax);
}

void AutobanEnvironment::InitializeEnvironment() {
    for (const Spot& spot : kOpeningCars) {
        const int index = PickHidden(cars);
        // A negative index means that no car is hidden, so the remaining spots would fail as well.
        if (index < 0) break;
        PlaceCar(*cars[index], spot.x, spot.lane);
    }
    // The opening rail runs from -10 to 190, so it has ended before this decision at 300 could
    // move the same rail elsewhere.
    PlanFirstFeature(kFirstDecisionMetres);
    guardRail->Activate(kOpeningRail.x, kOpeningRail.lane, kOpeningRailMetres);
    gasStationTransform->SetLocalX(static_cast<float>(Random::Range(0, gasStationMax)));
}

void AutobanEnvironment::Update() {
    CheckForObstacles();
    if (IsDue(carMeter, carsDistance)) SendWave();
    if (IsDue(peopleMeter, peopleDistance)) DrawHitchhiker() ? SendOneOf(hitchhikers) : SendOneOf(people);
    if (IsFeatureDue()) BuildRoadside();
    CheckForCoins();
    CheckForMove();
}

void AutobanEnvironment::SendWave() {
    const int count = Random::Range(1, simelateousCars + 1);
    for (int i = 0; i < count; ++i) SendMotorwayCar();
}

void AutobanEnvironment::SendMotorwayCar() {
    const int index = PickHidden(cars);
    if (index < 0) return;
    // Four forward cars raise the count from 0 to 4, and the fifth car is oncoming and resets it.
    // The count goes on from wave to wave, and a car that could not be sent has already returned
    // above without changing it.
    const bool isOncoming = carsInReverse >= kForwardCarsPerOncoming;
    carsInReverse = isOncoming ? 0 : carsInReverse + 1;
    const int lane = isOncoming ? Random::Range(0, kOncomingLanes) : RandomForwardLane();

    Car& car = *cars[index];
    // A car already placed in this lane by the same wave counts as the front one, so the next asks
    // for a place 5 metres beyond it: 105 after a car at 100, or farther if the view demands it.
    PlaceCar(car, WantXInLane(std::max(FrontCarX(lane) + kCarGapMetres, XBeyondView(car)), lane), lane);
}

// The hard shoulder is no place for traffic, and the side-walk quests count there.
int AutobanEnvironment::RandomForwardLane() const {
    std::vector<int> forwardLanes;
    for (int lane = kOncomingLanes; lane < LaneCount(); ++lane) {
        if (!IsInSideWalk(lane)) forwardLanes.push_back(lane);
    }
    // Random::Pick needs something to pick from, so an empty list falls back to the street lanes.
    return forwardLanes.empty() ? RandomStreetLane() : Random::Pick(forwardLanes);
}

void AutobanEnvironment::PlaceCar(Car& car, float x, int lane) {
    car.Activate(x, lane);
    if (lane < kOncomingLanes) car.Mirror();
}

float AutobanEnvironment::FrontCarX(int lane) const {
    // An empty lane gives 0, which leaves the choice of place to the view.
    float front = 0;
    for (const auto& car : cars) {
        if (car->IsActive() && car->Lane() == lane) front = std::max(front, car->X());
    }
    return front;
}

template <class Person>
void AutobanEnvironment::SendOneOf(const std::vector<Ref<Person>>& persons) {
    const int index = PickHidden(persons);
    if (index < 0) return;
    EnvironmentObject& person = *persons[index];
    const int lane = Random::Pick(kPeopleLanes);
    person.Activate(WantXInLane(XBeyondView(person), lane), lane);
}

void AutobanEnvironment::BuildRoadside() {
    // Its jumps are shorter than some waits between decisions, and it must not land in the picture.
    if (gasStationTransform->X() < View().Left() - kStationMetresBehindView) {
        // With the view from 100 to 120, a station at 85 has passed the limit of 90. A jump of 20
        // would put it at 105, in the picture, so it goes to 130 instead.
        const auto jump = static_cast<float>(Random::Range(gasStationMin, gasStationMax));
        gasStationTransform->SetX(
            std::max(gasStationTransform->X() + jump, View().Right() + kStationMetresBehindView));
    }
    if (Random::Value() < kRailChance) {
        PlanNextFeatureAfter(BuildGuardRail(kOpeningRail.lane) + kFreeMetresAfterRail);
    } else {
        PostponeFeature();
    }
}

}  // namespace zarvo
