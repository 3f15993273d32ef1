/*
 * Holds the rules that riders share: when a lane change is allowed, what a crash does and in which
 * order, and how a step is counted and tested against the road. It does not step by itself; a
 * derived class moves the node and then calls CountStep, TakeCoins and the obstacle checks. Those
 * checks use `lane` and the contact span, and end in Crash, which calls the derived Crashed().
 */
#include "ride/riders/hero_controller.h"

#include <algorithm>
#include <utility>

#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "ride/hud/hud.h"
#include "ride/riders/hero_lane_manager.h"
#include "shell/game_controller.h"
#include "world/environment.h"
#include "world/obstacle.h"
#include "world/pickups/coin.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(HeroController);

constexpr float kCrashFreezesLaneChangeAt = 0.5f;
constexpr float kRailFreezesLaneChangeAt = 0.35f;

void HeroController::Describe(Schema& schema) {
    schema.Field("laneManager", laneManager);
    schema.Field("laneSound", laneSound);
    schema.Field("isCounting", isCounting);
    schema.Field("isActing", isActing);
}

float HeroController::X() const {
    return GetNode().X();
}

void HeroController::SetLane(int value) {
    const Environment& road = *Environment::Instance;
    if (!isAlive || !CanChangeLaneTo(value) || !road.CanChangeLaneTo(value, StartX(), EndX())) return;
    // The target is clamped after both permission checks: with four lanes, 4 becomes 3, and a
    // rider already in lane 3 triggers no change.
    const int prevLane = std::exchange(lane, std::clamp(value, 0, road.LaneCount() - 1));
    if (lane != prevLane) LaneChangedTo(lane, prevLane);
}

void HeroController::LaneChangedTo(int newLane, int prevLane) {
    laneManager->ChangeLane(prevLane, newLane);
    Mixer::Play(laneSound);
}

// Places him without sound, permission checks or LaneChangedTo(), so the value must be a valid
// lane index.
void HeroController::SetDefaultLane(int value) {
    lane = value;
    laneManager->ChangeLaneImmediately(lane);
}

void HeroController::Crash(Obstacle* obstacle) {
    if (!isAlive || IsInvincible()) return;
    // Cleared first, so that a second Crash() from within Crashed() or an OnDie listener does
    // nothing.
    isAlive = false;
    laneManager->StopAt(kCrashFreezesLaneChangeAt);
    Crashed(obstacle);
    OnDie.Raise();
}

void HeroController::CountStep(float step, bool isBraking, bool isDoingWheelie) const {
    if (!isCounting) return;
    const LaneSpecification& place = Environment::Instance->lanes.at(lane);
    HUD::Instance->SetDistanceCovered(HUD::Instance->DistanceCovered() + step);
    GameController::Instance->CoveredDistance(step, isBraking, isDoingWheelie, !place.isStreetLane,
                                              place.isReverseLane);
    GameController::Instance->PlayedForTime(Time::Delta());
}

void HeroController::TakeCoins() {
    for (Coin* coin : Environment::Instance->GetCollectedCoins(lane, StartX(), EndX())) {
        // A coin may still be reported after it was taken; skipping it keeps it from paying twice.
        if (coin->AlreadyTaken()) continue;
        coin->DoInteract();
        const int worth = CoinWorth(coin->value);
        GameController::Instance->EarnedMoney(worth);
        CoinTaken(worth);
    }
}

bool HeroController::RunIntoObstacle() {
    return RunIntoFirst(Environment::Instance->GetObstaclesInTheWay(lane, StartX(), EndX()));
}

bool HeroController::RunIntoObstacleBetweenLanes() {
    if (!laneManager->IsChangingLane()) return false;
    const auto crossed = Environment::Instance->GetObstaclesBetweenLanes(
        laneManager->PrevLane(), laneManager->NextLane(), StartX(), EndX());
    if (!RunIntoFirst(crossed)) return false;
    // Comes after Crash() on purpose, as it replaces the 0.5 set there: he stops nearer the lane
    // he left.
    laneManager->StopAt(kRailFreezesLaneChangeAt);
    return true;
}

// Reports a hit even if Crash() declines it, so callers rule out invincibility first.
bool HeroController::RunIntoFirst(const std::vector<Obstacle*>& obstacles) {
    if (obstacles.empty()) return false;
    obstacles.front()->DoInteract();
    Crash(obstacles.front());
    return true;
}

}  // namespace zarvo
