#include "careful_rider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "player.h"
#include "ride/riders/bike_hero_controller.h"
#include "ride/runs/gameplay.h"
#include "screen_reader.h"
#include "script.h"
#include "world/environment.h"
#include "world/people/npc_chaser.h"
#include "world/people/projectile.h"
#include "world/pickups/coin.h"
#include "world/traffic/car.h"
#include "world/traffic/object_lane_manager.h"

namespace playtest {
namespace {

using namespace zarvo;

constexpr float kClearRoadMetres = 30;
constexpr float kElbowRoomMetres = 0.6f;
constexpr float kSecondsToCrossALane = 0.22f;
constexpr float kBrakeWithinSeconds = 0.7f;
constexpr float kFleeBeyondSeconds = 0.6f;
constexpr float kSlipperWarningMetres = 5;
constexpr float kCoinWorthMetres = 0.3f;
constexpr float kLaneChangeCostMetres = 0.5f;
constexpr float kSecondsOfRoomToStop = 1;
constexpr double kPatienceSeconds = 30;

class CarefulRider final {
public:
    CarefulRider(Player& player, HeroController& hero)
        : player(player), hero(hero), road(*Environment::Instance) {}

    // Looks at the road and acts, which takes at least one step.
    void React() {
        if (const auto point = TapPoint("BalanceTutorial/GotItButton")) return player.Tap(*point);
        const int lane = hero.Lane();
        const int best = BestLane();
        if (best != lane) return player.Swipe({0, best < lane ? 1.0f : -1.0f});

        const float secondsFree = RoomIn(lane) / Speed();
        if (secondsFree < kBrakeWithinSeconds) {
            Hold("Controls/BrakeButton");
        } else {
            Hold(IsChased() && secondsFree > kFleeBeyondSeconds ? "Controls/WheelieButton" : "");
        }
        player.Step();
    }

    // The lane is clear for as far as the brake needs, and for moving off again.
    bool HasRoomToStop() const { return RoomIn(hero.Lane()) > Speed() * kSecondsOfRoomToStop; }

private:
    float Speed() const { return hero.CurrentSpeed() + hero.AdditionalSpeed(); }

    // Free metres before the front wheel; below 0 when something is alongside.
    float RoomIn(int lane) const {
        const float sight = road.View().Right();
        if (!road.CanChangeLaneTo(lane, hero.StartX(), hero.EndX())) return -1;
        float room = kClearRoadMetres;
        for (int from = std::max(lane - 1, 0); from <= lane + 1; ++from) {
            for (const Obstacle* obstacle :
                 road.GetObstaclesInTheWay(from, hero.StartX() - kSlipperWarningMetres, sight)) {
                if (from == lane || IsSwervingInto(*obstacle, lane)) room = std::min(room, GapTo(*obstacle));
            }
        }
        return room;
    }

    float GapTo(const Obstacle& obstacle) const {
        const float left = obstacle.X() + std::min(obstacle.LeftX(), obstacle.RightX());
        const float right = obstacle.X() + std::max(obstacle.LeftX(), obstacle.RightX());
        if (dynamic_cast<const Projectile*>(&obstacle)) return left > hero.EndX() ? kClearRoadMetres : 0;
        if (right < hero.StartX()) return kClearRoadMetres;
        const float gap = left - hero.EndX() - kElbowRoomMetres;
        const bool isOncoming = obstacle.LeftX() > obstacle.RightX();
        return isOncoming ? gap / 2 : gap;
    }

    static bool IsSwervingInto(const Obstacle& obstacle, int lane) {
        const auto* mover = obstacle.GetNode().Get<ObjectLaneManager>();
        return mover && mover->IsChangingLane() && mover->NextLane() == lane;
    }

    bool IsFencedOff(int from, int to) const {
        return !road.GetObstaclesBetweenLanes(from, to, hero.StartX(), hero.EndX() + Speed() / 2).empty();
    }

    // The roomiest lane that can be reached; coins decide between equals.
    int BestLane() const {
        const auto appeal = [this](int lane) {
            const bool hasCoins = !road.GetCollectedCoins(lane, hero.EndX(), road.View().Right()).empty();
            return RoomIn(lane) + (hasCoins ? kLaneChangeCostMetres + kCoinWorthMetres : 0);
        };
        int best = hero.Lane();
        float bestAppeal = appeal(best);
        for (const int side : {-1, 1}) {
            for (int lane = hero.Lane() + side; lane >= 0 && lane < road.LaneCount(); lane += side) {
                const auto changes = static_cast<float>(std::abs(lane - hero.Lane()));
                if (IsFencedOff(lane - side, lane) || RoomIn(lane) < Speed() * kSecondsToCrossALane) break;
                const float value = appeal(lane) - changes * kLaneChangeCostMetres;
                if (value <= bestAppeal) continue;
                best = lane;
                bestAppeal = value;
            }
        }
        return best;
    }

    bool IsChased() const {
        for (int lane = 0; lane < road.LaneCount(); ++lane) {
            for (const NPC* person :
                 road.GetNPCsInTheWay(lane, road.View().Left() - kClearRoadMetres, hero.EndX())) {
                const auto* chaser = dynamic_cast<const NPCChaser*>(person);
                if (chaser && chaser->State() == NPCChaserState::Chasing) return true;
            }
        }
        return false;
    }

    // Holds this button and no other; none when it is empty.
    void Hold(const std::string& button) {
        if (button == held) return;
        player.Release();
        const auto point = button.empty() ? std::nullopt : TapPoint(button);
        held = point ? button : "";
        if (point) player.Press(*point);
    }

    Player& player;
    HeroController& hero;
    const Environment& road;
    std::string held;
};

platform::Ref<HeroController> WaitForRun(Player& player) {
    if (!player.WaitUntil([] { return Gameplay::CurrentHero() && TapPoint("Controls/TouchPad"); },
                          kPatienceSeconds)) {
        throw Failure("no run has begun");
    }
    return Gameplay::CurrentHero();
}

}  // namespace

void Ride(Player& player, float metres) {
    const platform::Ref<HeroController> hero = WaitForRun(player);
    RideUntil(player, [hero, startX = hero->X(), metres] { return hero->X() - startX >= metres; });
}

void PullUp(Player& player) {
    const platform::Ref<HeroController> hero = WaitForRun(player);
    const CarefulRider rider(player, *hero);
    RideUntil(player, [&rider] { return rider.HasRoomToStop() && TapPoint("Controls/BrakeButton"); });
    player.Press(TapPoint("Controls/BrakeButton").value());
    const auto& biker = dynamic_cast<const BikeHeroController&>(*hero);
    if (!player.WaitUntil([&biker] { return biker.BrakeAmount() >= 1; }, kPatienceSeconds))
        throw Failure("the bike does not stop");
    player.Release();
}

void RideUntil(Player& player, const std::function<bool()>& hasArrived) {
    const platform::Ref<HeroController> hero = WaitForRun(player);
    const float startX = hero->X();
    CarefulRider rider(player, *hero);
    float farthestX = startX;
    double lastMoved = player.Seconds();
    while (hero && !hero->isActing && !hasArrived()) {
        if (!hero->IsAlive()) throw Failure(platform::Format("crashed after {:.0f} m", hero->X() - startX));
        if (hero->X() > farthestX) lastMoved = player.Seconds();
        farthestX = std::max(farthestX, hero->X());
        if (player.Seconds() - lastMoved > kPatienceSeconds) throw Failure("the rider does not get on");
        rider.React();
    }
    player.Release();
}

void TryRide(Player& player, float metres) {
    try {
        Ride(player, metres);
    } catch (const Failure&) {
        const HeroController* hero = Gameplay::CurrentHero();
        if (!hero || hero->IsAlive()) throw;
        player.Release();
    }
}

}  // namespace playtest
