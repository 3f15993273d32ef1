/*
 * Moves a traffic car along its lane and decides when it swerves, stops or sets off again. Update
 * runs it: at intervals LookAhead measures the gap ahead, and AvoidBlock answers a short one with
 * a swerve through the lane manager or with a brake ramp. RampBrake moves brakeAmount, by which
 * Drive scales the pace and the lane manager slows its slide. Rush only sets a flag and a speed,
 * for the next look to act on.
 */
#include "world/traffic/car.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "world/environment.h"
#include "world/obstacle.h"
#include "world/traffic/object_lane_manager.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(Car);

namespace {

constexpr float kTyreDegreesPerMetre = -100;
constexpr float kSlowestSpeedFactor = 0.8f;
constexpr float kFastestSpeedFactor = 1.5f;
// The time between two looks at the traffic, not how far ahead the car sees.
constexpr float kLookAheadSeconds = 0.05f;
constexpr float kSightMetresAhead = 5;
constexpr float kSightMetresBehind = 1;
// The gap between this and kClearBeyondMetres keeps a car from wavering: at 3.5 m a moving one
// drives on and a stopped one waits.
constexpr float kBlockedWithinMetres = 3;
constexpr float kClearBeyondMetres = 4;
constexpr float kRoomToSwerveMetres = 5;
constexpr float kStoppingGapMetres = 0.5f;
constexpr float kMoveOffSeconds = 1;

}  // namespace

void Car::Describe(Schema& schema) {
    Obstacle::Describe(schema);
    schema.Field("speed", speed);
    schema.Field("rushSpeed", rushSpeed);
    schema.Field("tyreTransforms", tyreTransforms);
    schema.Field("laneManager", laneManager);
    schema.Field("carType", carType);
}

void Car::Activating() {
    laneManager->Stop();
    Obstacle::Activating();
    currentSpeed = speed * Random::Range(kSlowestSpeedFactor, kFastestSpeedFactor);
    isRushing = changedLaneSinceRush = false;
    // A ramp left over from its last outing would stop it for good.
    Brake(0, 0);
    state = CarState::Moving;
}

void Car::Rush() {
    isRushing = true;
    currentSpeed = rushSpeed;
}

void Car::StopCar() {
    currentSpeed = 0;
    laneManager->Stop();
}

void Car::Brake(float target, float duration) {
    // Without a duration the target holds at once, and RampBrake, which divides by the duration,
    // does nothing.
    isBraking = duration > 0;
    if (!isBraking) brakeAmount = target;
    startBrakeAmount = brakeAmount;
    targetBrakeAmount = target;
    brakeDuration = duration;
    brakeTime = 0;
}

// The sign of the x scale is the facing, so whatever rescales the node has to keep it.
bool Car::IsGoingReverse() const {
    return GetNode().LocalScale().x < 0;
}

void Car::Interact() {
    // Once the car counts as in the new lane, the stop is put off to give the slide time to end;
    // StopCar would freeze it between lanes.
    if (laneManager->IsLaneChangedYet()) {
        Invoke(laneManager->laneChangeDuration, &Car::StopCar);
    } else {
        StopCar();
    }
}

void Car::Update() {
    if (!Environment::Instance) return;
    HideWhenOffScreen();
    laneManager->SetBrake(brakeAmount);
    trafficCheckTime += Time::Delta();
    if (trafficCheckTime >= kLookAheadSeconds) {
        trafficCheckTime = 0;
        LookAhead();
    }
    Drive();
    RampBrake();
}

void Car::LookAhead() {
    // Zero makes a car that has to clear the way take its lane for blocked, so that AvoidBlock
    // looks for another.
    const float distance = MustRush() ? 0 : GetNearestObstacleDistanceInLane(lane);
    switch (state) {
        case CarState::ChangingLane:
            if (laneManager->IsLaneChangedYet()) state = CarState::Moving;
            break;
        case CarState::Stopped:
            // The rider's lane measures 0 while his siren is on, so the gap alone would not let
            // the car set off ahead of him.
            if (IsSirenBehind() || distance > kClearBeyondMetres) {
                Brake(0, kMoveOffSeconds);
                state = CarState::Moving;
            }
            break;
        case CarState::Moving:
            if (distance < kBlockedWithinMetres) AvoidBlock(distance);
            break;
    }
}

void Car::AvoidBlock(float distance) {
    const float roomUp = RoomInNeighbour(lane - 1);
    const float roomDown = RoomInNeighbour(lane + 1);
    // A car that the rider has run into stays put, instead of sliding sideways.
    if (std::max(roomUp, roomDown) <= kRoomToSwerveMetres || currentSpeed <= 0) {
        // The ramp lasts as long as the way to half a metre before the block takes at the current
        // speed: (2.5 - 0.5) / 4 is 0.5 s. From half a metre or less the result is not positive,
        // and the brake is full at once.
        Brake(1, currentSpeed > 0 ? (distance - kStoppingGapMetres) / currentSpeed : 0);
        state = CarState::Stopped;
        return;
    }
    state = CarState::ChangingLane;
    if (isRushing) changedLaneSinceRush = true;
    laneManager->ChangeLane(lane, roomDown > roomUp ? lane + 1 : lane - 1);
}

float Car::RoomInNeighbour(int neighbour) const {
    const Environment& road = *Environment::Instance;
    const bool isUsable = neighbour >= 0 && neighbour < road.LaneCount() &&
                          road.lanes[neighbour].isStreetLane &&
                          road.lanes[neighbour].isReverseLane == IsGoingReverse();
    return isUsable ? std::min(GetNearestObstacleDistanceInLane(neighbour), RoomBeforeRiderBehind(neighbour))
                    : 0;
}

// A rider coming up behind in a lane leaves no room to swerve into it if he would reach the car before the
// swerve is over: the car waits instead of cutting in right in front of him.
float Car::RoomBeforeRiderBehind(int inLane) const {
    constexpr float kAll = std::numeric_limits<float>::max();
    const HeroController* hero = Gameplay::CurrentHero();
    const float back = std::min(X() + LeftX(), X() + RightX());
    if (!hero || hero->Lane() != inLane || hero->EndX() > back) return kAll;
    // With a pace of 10 against 4 the rider gains 6 m/s, or 3 m in a swerve of 0.5 s, so a gap of
    // 2 m gives no room. An oncoming car adds its speed instead.
    const float closing = hero->Pace() - (IsGoingReverse() ? -currentSpeed : currentSpeed);
    return back - hero->EndX() < closing * laneManager->laneChangeDuration ? 0 : kAll;
}

float Car::GetNearestObstacleDistanceInLane(int inLane) const {
    const float rear = X() + LeftX();
    const float front = X() + RightX();
    const float sightLeft = IsGoingReverse() ? kSightMetresAhead : kSightMetresBehind;
    const float sightRight = IsGoingReverse() ? kSightMetresBehind : kSightMetresAhead;
    const auto seen =
        Environment::Instance->GetObstaclesInTheWay(inLane, rear - sightLeft, front + sightRight, this);
    float distance = std::numeric_limits<float>::max();
    if (!seen.empty()) {
        const Obstacle& other = *seen.front();
        // One beside the car, however far back it reaches, leaves no room at all.
        const bool isBeside = other.IsInContactArea(inLane, std::min(rear, front), std::max(rear, front));
        distance = isBeside ? 0 : std::abs(other.X() + other.LeftX() - front);
    }

    const HeroController* hero = Gameplay::CurrentHero();
    if (!hero || hero->Lane() != inLane) return distance;
    if (hero->IsSirenAlarmOn()) return 0;
    return hero->EndX() > rear ? std::min(distance, hero->StartX() - (X() + rightX)) : distance;
}

bool Car::MustRush() const {
    const HeroController* hero = Gameplay::CurrentHero();
    // Only a car that the rider has not wholly passed has to clear the way. Under a siren that
    // lasts while both share a lane; otherwise one swerve settles it.
    if (!isRushing || !hero || X() + RightX() < hero->StartX()) return false;
    return hero->IsSirenAlarmOn() ? hero->Lane() == lane : !changedLaneSinceRush;
}

bool Car::IsSirenBehind() const {
    const HeroController* hero = Gameplay::CurrentHero();
    return hero && hero->IsSirenAlarmOn() && hero->Lane() == lane && hero->EndX() < X() + LeftX();
}

void Car::Drive() {
    const float pace = (currentSpeed + Environment::Instance->lanes.at(lane).extraSpeed) * (1 - brakeAmount);
    MoveAt(IsGoingReverse() ? -pace : pace);
    for (const auto& tyre : tyreTransforms) tyre->Rotate(pace * Time::Delta() * kTyreDegreesPerMetre);
}

void Car::RampBrake() {
    if (!isBraking) return;
    brakeTime += Time::Delta();
    // The step that ends the ramp still sets brakeAmount below.
    isBraking = brakeTime < brakeDuration;
    brakeAmount = Lerp(startBrakeAmount, targetBrakeAmount, brakeTime / brakeDuration);
}

}  // namespace zarvo
