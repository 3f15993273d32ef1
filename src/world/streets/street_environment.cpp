/*
 * Fills the street ahead of the view with cars, obstacles and coins. Begin hides the objects,
 * builds the car pool and places an opening car and obstacle; after that a subclass's Update calls
 * the CheckFor methods. Each of these compares the distance covered with its own meter and sends
 * something when the gap is reached. What they send gets its x from WantXInLane, which remembers
 * the foremost x of each lane in mostForwardObjectInLaneX.
 */
#include "world/streets/street_environment.h"

#include <algorithm>
#include <array>

#include "platform/content/schema.h"
#include "platform/content/template.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "ride/hud/hud.h"
#include "ride/runs/gameplay.h"
#include "world/environment.h"
#include "world/environment_object.h"
#include "world/obstacle.h"
#include "world/people/projectile.h"
#include "world/pickups/coin.h"
#include "world/traffic/car.h"
#include "world/traffic/car_type.h"

namespace zarvo {

using namespace platform;

namespace {

constexpr float kMetresBeyondView = 1;
constexpr float kFreeMetresBehind = 1;
constexpr float kFreeMetresAhead = 5;
constexpr float kLeastCarX = 5;
constexpr float kOpeningCarX = 2;
constexpr float kOpeningObstacleX = 4;

constexpr int kFewestCoinsInRow = 3;
constexpr std::array kMostCoinsInRowByKind{5, 7, 7};
constexpr float kCoinSpacingMetres = 1;
constexpr float kMetresAddedAfterCoinRow = 10;

}  // namespace

void StreetEnvironment::Describe(Schema& schema) {
    Environment::Describe(schema);
    schema.Field("projectile", projectile);
    schema.Field("carTemplates", carTemplates);
    schema.Field("carsNeeded", carsNeeded);
    schema.Field("carsParentTransform", carsParentTransform);
    schema.Field("carsDistance", carsDistance);
    schema.Field("obstacles", obstacles);
    schema.Field("obstaclesDistance", obstaclesDistance);
    schema.Field("peopleDistance", peopleDistance);
    schema.Field("hitchhikerChance", hitchhikerChance);
    schema.Field("coinsDistance", coinsDistance);
}

void StreetEnvironment::OnCreate() {
    Environment::OnCreate();
    Instance = this;
}

void StreetEnvironment::Begin() {
    // Has to come first, since the opening car is picked from the pool made here.
    InitializeObjects();
    InitializeEnvironment();
}

void StreetEnvironment::InitializeObjects() {
    for (const auto& obstacle : obstacles) obstacle->Deactivate();
    if (projectile) projectile->Deactivate();
    MakeCars();
    // One entry per lane; WantXInLane looks lanes up here, so this must run before anything is
    // sent.
    mostForwardObjectInLaneX.assign(lanes.size(), 0);
}

// Every model gets an even share of the pool, give or take one.
void StreetEnvironment::MakeCars() {
    if (carTemplates.empty()) return;
    const int models = static_cast<int>(carTemplates.size());
    // Rounded up, so that the stock is never short: 10 cars of 3 models give (10 + 2) / 3 = 4
    // copies of each, 12 to draw 10 from.
    const int mostOfOneModel = (carsNeeded + models - 1) / models;
    std::vector<Template> stock;
    for (int i = 0; i < mostOfOneModel; ++i)
        stock.insert(stock.end(), carTemplates.begin(), carTemplates.end());

    for (int number = 1; number <= carsNeeded; ++number) {
        // With one car per model the front is taken each time, which keeps the templates' order.
        // Otherwise the draw is random, and erasing the drawn copy below limits how often a model
        // can come up.
        const auto model = stock.begin() + (carsNeeded == models ? 0 : Random::Index(stock.size()));
        Car& car = model->Instantiate<Car>(carsParentTransform ? carsParentTransform.Get() : &GetNode());
        stock.erase(model);
        car.GetNode().SetName(Format("Car {}", number));
        car.Deactivate();
        cars.push_back(&car);
    }
}

void StreetEnvironment::InitializeEnvironment() {
    if (!cars.empty()) Random::Pick(cars)->Activate(kOpeningCarX, FirstLaneBesideTheRider(true));
    if (!obstacles.empty())
        Random::Pick(obstacles)->Activate(kOpeningObstacleX, FirstLaneBesideTheRider(false));
}

// Finds the first lane of the wanted kind other than DefaultLane. If there is none it gives lane
// 0, whatever that lane is.
int StreetEnvironment::FirstLaneBesideTheRider(bool isStreetLane) const {
    for (int lane = 0; lane < LaneCount(); ++lane) {
        if (lane != DefaultLane && lanes[lane].isStreetLane == isStreetLane) return lane;
    }
    return 0;
}

float StreetEnvironment::GetDistanceCovered() const {
    return HUD::Instance->DistanceCovered();
}

bool StreetEnvironment::IsDue(float& meter, float gap) const {
    const float distance = GetDistanceCovered();
    if (distance < meter + gap) return false;
    // Set to the distance reached, not to meter + gap, so an overshoot is not made up: with meter
    // 100 and gap 30, a check at 133 makes the next one due at 163.
    meter = distance;
    return true;
}

void StreetEnvironment::CheckForObstacles() {
    if (IsDue(obstacleMeter, obstaclesDistance)) SendEnvironmentObject(obstacles);
}

void StreetEnvironment::CheckForCars() {
    if (IsDue(carMeter, carsDistance)) SendCar();
}

void StreetEnvironment::CheckForCoins() {
    if (!IsDue(coinsMeter, coinsDistance)) return;
    SendCoinRow();
    // IsDue has just set the meter to the present distance, so this lengthens the next gap: with
    // coinsDistance 20, a row sent at 100 puts the next at 130.
    coinsMeter += kMetresAddedAfterCoinRow;
}

void StreetEnvironment::SendCoinRow() {
    const int kind = Random::Index(kMostCoinsInRowByKind.size());
    // The kind chooses both the pool and the longest row: 3 to 5 coins for kind 0, 3 to 7 for the
    // others. The 1 is added because Range leaves out its upper bound.
    const int count = Random::Range(kFewestCoinsInRow, kMostCoinsInRowByKind[kind] + 1);
    const int lane = RandomLane();
    float x = WantXInLane(View().Right() + kMetresBeyondView, lane);
    for (int i = 0; i < count; ++i, x += kCoinSpacingMetres) {
        // Each coin checks half a spacing to either side, so the checked stretches join up: a coin
        // at 20 covers 19.5 to 20.5. The first blocked stretch ends the row, while a pool without
        // a free coin only leaves a gap.
        if (!CanChangeLaneTo(lane, x - kCoinSpacingMetres / 2, x + kCoinSpacingMetres / 2)) return;
        if (Coin* coin = Gameplay::Instance->coinsPools.at(kind)->GetFreeItem()) coin->Activate(x, lane);
    }
}

float StreetEnvironment::WantXInLane(float x, int lane) {
    float& mostForward = mostForwardObjectInLaneX.at(lane);
    // Gives the further of the two and records it: in a lane whose foremost is 40, asking for 35
    // gives 40, and asking for 50 gives 50 and moves the mark. The mark stays even if the caller
    // then sends nothing.
    return mostForward = std::max(x, mostForward);
}

float StreetEnvironment::XBeyondView(const EnvironmentObject& object) const {
    // Puts the left edge, not the pivot, 1 m beyond the view: with the view ending at 30 and leftX
    // at -2, the pivot goes to 33 and the edge to 31.
    return View().Right() + kMetresBeyondView - object.leftX;
}

int StreetEnvironment::RandomLane() const {
    return Random::Range(0, LaneCount());
}

int StreetEnvironment::RandomStreetLane() const {
    std::vector<int> streetLanes;
    for (int lane = 0; lane < LaneCount(); ++lane) {
        if (!IsInSideWalk(lane)) streetLanes.push_back(lane);
    }
    // If all lanes are sidewalk, any lane will do.
    return streetLanes.empty() ? RandomLane() : Random::Pick(streetLanes);
}

bool StreetEnvironment::Send(EnvironmentObject& object, bool onlyOnStreet, bool backwards,
                             float forwardXOffset) {
    // An obstacle may only stand in some lanes: what is reserved and what stands there is that lane's.
    const int lane = object.LaneToStandIn(onlyOnStreet ? RandomStreetLane() : RandomLane());
    const float x = WantXInLane(XBeyondView(object), lane);
    if (!IsSpotFree(object, x, lane)) return false;
    object.Activate(x, lane);
    // Extra room is reserved only once the object stands: at x = 40 with an offset of 5, the next
    // in this lane comes at 45 or beyond.
    mostForwardObjectInLaneX[lane] = x + forwardXOffset;
    if (backwards) object.Mirror();
    return true;
}

bool StreetEnvironment::IsSpotFree(const EnvironmentObject& object, float x, int lane) const {
    // An object at 40 that reaches from -1 to 2 needs 38 to 47 to be clear.
    const auto inTheWay = GetObstaclesInTheWay(lane, x + object.LeftX() - kFreeMetresBehind,
                                               x + object.RightX() + kFreeMetresAhead);
    if (inTheWay.empty()) return true;
    Log("found {} in lane {}, position {}, prevented from generating a new one",
        inTheWay.front()->GetNode().Name(), lane, x);
    return false;
}

void StreetEnvironment::SendCar(bool backwards) {
    const int index = PickHidden(cars);
    // A negative index means that no car is hidden; none is then taken off the road to be sent
    // again.
    if (index < 0) return;
    Car& car = *cars[index];
    const int lane = car.LaneToStandIn(RandomStreetLane());
    // The lower bound matters near the start, when the edge of the view may still lie short of x =
    // 5.
    car.Activate(WantXInLane(std::max(kLeastCarX, XBeyondView(car)), lane), lane);
    if (backwards) car.Mirror();
}

// Makes all cars ahead of x in the lane rush, but returns the type of the nearest alone, or None
// if there is none. A car exactly at x does not count as ahead.
CarType StreetEnvironment::Horn(int lane, float x) {
    const Car* nearest = nullptr;
    for (const auto& car : cars) {
        if (car->Lane() != lane || car->X() <= x) continue;
        car->Rush();
        if (!nearest || car->X() < nearest->X()) nearest = car.Get();
    }
    return nearest ? nearest->carType : CarType::None;
}

const std::string& StreetEnvironment::GetObstacleName(int index) const {
    // The index wraps round: 7 with 5 obstacles gives number 2. With an empty list the divisor
    // becomes 1, so at() throws instead of a division by zero.
    return obstacles.at(index % std::max<size_t>(obstacles.size(), 1))->Text.Shaped();
}

std::vector<int> StreetEnvironment::IndicesOfObstaclesLike(const Obstacle& obstacle) const {
    std::vector<int> indices;
    for (size_t i = 0; i < obstacles.size(); ++i) {
        // Matched by Text, not by identity, so the result includes other obstacles with the same
        // text and may be empty.
        if (obstacles[i]->Text == obstacle.Text) indices.push_back(static_cast<int>(i));
    }
    return indices;
}

}  // namespace zarvo
