/*
 * Plans the rider's next lane change from what is on screen. Look rebuilds the list of hazards
 * with their speeds, and BestWay then searches lanes and ticks over that list, with CostOfLane
 * pricing a stretch of one lane and CanCross ruling out swipes. BestWay works on what the last
 * Look stored, so Look has to come first; lastX and lastLookTime outlive a look because a speed
 * needs two of them.
 */
#include "road_ahead.h"

#include <algorithm>
#include <cmath>

#include "platform/core/node.h"
#include "platform/core/time.h"
#include "ride/riders/hero_controller.h"
#include "world/environment.h"
#include "world/obstacle.h"
#include "world/traffic/object_lane_manager.h"

namespace playtest {
namespace {

constexpr float kWarningMetresBehind = 10;
constexpr float kFastestHazard = 30;  // metres per second; anything quicker has just been placed
constexpr float kElbowRoomMetres = 0.25f;
constexpr float kComfortMetres = 2.5f;

// A car may slow down at any time, so its rear is trusted to make only this share of its way.
constexpr float kTrustedShare = 0.6f;

constexpr float kCrashCost = 1000;
constexpr float kCloseCallCost = 3;
constexpr float kLaneChangeCost = 1;
constexpr float kEdgeLaneCost = 0.25f;
constexpr float kCoinGain = 0.8f;

// What lies further ahead counts for less, which also makes the rider act early.
constexpr float kWeightPerTick = 0.9f;

}  // namespace

void RoadAhead::Look() {
    const float seconds = platform::Time::Now() - std::exchange(lastLookTime, platform::Time::Now());
    hazards.clear();
    for (int lane = 0; lane < road.LaneCount(); ++lane) {
        const auto seen =
            road.GetObstaclesInTheWay(lane, hero.StartX() - kWarningMetresBehind, road.View().Right());
        for (const zarvo::Obstacle* obstacle : seen) Notice(*obstacle, seconds);
    }
}

void RoadAhead::Notice(const zarvo::Obstacle& obstacle, float seconds) {
    const float x = obstacle.X();
    const float moved = x - std::exchange(lastX[&obstacle], x);
    // The strict comparison also covers two looks at the same moment: with seconds at 0 it fails,
    // so the speed is 0 and nothing is divided by zero. Over 0.1 s, a move of 3 m or more counts
    // as a jump.
    const float speed = std::abs(moved) < kFastestHazard * seconds ? moved / seconds : 0;
    Hazard hazard{obstacle.Lane(), x + std::min(obstacle.LeftX(), obstacle.RightX()),
                  x + std::max(obstacle.LeftX(), obstacle.RightX()), speed};
    hazards.push_back(hazard);

    const auto* mover = obstacle.GetNode().Get<zarvo::ObjectLaneManager>();
    if (!mover || !mover->IsChangingLane() || mover->NextLane() == hazard.lane) return;
    hazard.lane = mover->NextLane();
    // During a lane change the obstacle blocks both lanes, so the same span is entered again under
    // the next one.
    hazards.push_back(hazard);
}

float RoadAhead::CostOfLane(int lane, int tick, const std::vector<float>& travelled) const {
    const float start = hero.StartX() + travelled[tick];
    const float end = hero.EndX() + travelled[tick + 1];
    const float seconds = static_cast<float>(tick) * kTickSeconds;
    float cost = lane == 0 || lane == road.LaneCount() - 1 ? kEdgeLaneCost : 0;
    if (!road.CanChangeLaneTo(lane, start, end)) cost += kCloseCallCost;
    if (!road.GetCollectedCoins(lane, start, end).empty()) cost -= kCoinGain;
    for (const Hazard& hazard : hazards) {
        if (hazard.lane != lane) continue;
        // The hazard is given the whole span it may sweep during the tick. At -10 m/s and tick 2
        // it has moved between -1.8 m (0.3 s at a 0.6 share) and -4.5 m (0.45 s in full), so its
        // left edge takes -4.5 and its right edge -1.8.
        const float least = hazard.speed * seconds * kTrustedShare;
        const float most = hazard.speed * (seconds + kTickSeconds);
        const float gap =
            std::max(hazard.left + std::min(least, most) - end, start - hazard.right - std::max(least, most));
        // A negative gap means the spans overlap. Exactly 0.25 m is a close call, and exactly 2.5
        // m costs nothing.
        cost += gap < kElbowRoomMetres ? kCrashCost : gap < kComfortMetres ? kCloseCallCost : 0;
    }
    return cost;
}

bool RoadAhead::CanCross(int from, int to, float travelled) const {
    if (to < 0 || to >= road.LaneCount()) return false;
    const float start = hero.StartX() + travelled;
    const float end = hero.EndX() + travelled + 2 * kComfortMetres;
    return road.CanChangeLaneTo(to, start, end) &&
           road.GetObstaclesBetweenLanes(from, to, start, end).empty();
}

// Works back from the horizon. A swipe takes its time, so during its tick both lanes must be free.
RoadAhead::Way RoadAhead::BestWay(const std::vector<float>& travelled) const {
    // Needs kTicks + 1 distances, 17 here, as CostOfLane also reads the one after its tick.
    const int lanes = road.LaneCount();
    std::vector<Way> onward(lanes);
    std::vector<float> costs(lanes);
    for (int tick = kTicks - 1; tick >= 0; --tick) {
        for (int lane = 0; lane < lanes; ++lane) costs[lane] = CostOfLane(lane, tick, travelled);
        std::vector<Way> ways;
        for (int lane = 0; lane < lanes; ++lane) {
            Way best{0, costs[lane] + kWeightPerTick * onward[lane].cost};
            for (const int step : {-1, 1}) {
                if (!CanCross(lane, lane + step, travelled[tick])) continue;
                // Coins do not pay for a swipe: an edge lane with a coin costs 0.25 - 0.8 = -0.55,
                // which counts as 0 here.
                const float crossing = std::max(costs[lane], 0.0f) + std::max(costs[lane + step], 0.0f);
                const float cost = kLaneChangeCost + crossing + kWeightPerTick * onward[lane + step].cost;
                // On a tie the rider stays in the lane.
                if (cost < best.cost) best = {step, cost};
            }
            ways.push_back(best);
        }
        onward = std::move(ways);
    }
    return onward[hero.Lane()];
}

}  // namespace playtest
