/*
 * Drives the hero through a run by choosing, round after round, a button to hold and a lane to
 * move to. RideUntil makes a CarefulRider and lets it React until the caller's test says he has
 * arrived, a script takes over, or a crash, a standstill or the test itself throws a Failure. Ride
 * and the pull-up functions are built on that loop. WaitForRun must have returned before a rider
 * is made. A ride that ends normally lifts the finger; one that throws leaves that to whoever
 * catches the Failure.
 */
#include "careful_rider.h"

#include <algorithm>

#include "platform/core/log.h"
#include "player.h"
#include "ride/hud/charging_button.h"
#include "ride/riders/hero_lane_manager.h"
#include "ride/riders/normal_hero_controller.h"
#include "ride/runs/gameplay.h"
#include "road_ahead.h"
#include "screen_reader.h"
#include "script.h"
#include "storyrun/delivery/rider/story_hero_controller.h"
#include "world/environment.h"
#include "world/people/npc_chaser.h"

namespace playtest {
namespace {

using namespace zarvo;

constexpr float kChaserSightMetres = 30;
constexpr float kBrakingCost = 12;
constexpr float kDawdlingCost = 40;  // with a chaser behind
constexpr float kWheelieCost = 12;
// Charge that braking leaves unspent: CanStop asks for this much beyond the time to stand, and
// BestPlan takes it off the longest braking it considers.
constexpr float kBrakeReserveSeconds = 0.2f;
constexpr float kSecondsOfRoomToStop = 1.3f;
constexpr float kMarkerReachMetres = 8;
constexpr double kPatienceSeconds = 30;
constexpr double kLongestSearchSeconds = 300;

const std::string kBrake = "Controls/BrakeButton";
const std::string kWheelie = "Controls/WheelieButton";

class CarefulRider final {
public:
    // Binds to the Environment of the moment, so a rider belongs to the run in which it was made.
    CarefulRider(Player& player, HeroController& hero)
        : player(player), hero(hero), road(*Environment::Instance), roadAhead(road, hero) {}

    // Looks at the road and acts, which takes at least one step.
    void React() {
        if (const auto point = TapPoint("BalanceTutorial/GotItButton")) return player.Tap(*point);
        roadAhead.Look();
        const Plan plan = BestPlan();
        Hold(plan.button);
        if (plan.way.laneStep == 0) return player.Step();
        // Lane numbers grow downwards: a laneStep of 1 becomes a swipe of {0, -1}, which is down.
        player.Swipe({0, static_cast<float>(-plan.way.laneStep)});
    }

    // The lane is clear for as far as the brake needs, and for moving off again.
    bool HasRoomToStop() const {
        // At 10 m/s the lane must be free from StartX to 13 m beyond EndX.
        const float reach =
            hero.EndX() + (hero.CurrentSpeed() + hero.AdditionalSpeed()) * kSecondsOfRoomToStop;
        return road.GetObstaclesInTheWay(hero.Lane(), hero.StartX(), reach).empty() &&
               !hero.LaneManager().IsChangingLane();
    }

    bool CanStop() const {
        const auto& bike = dynamic_cast<const BikeHeroController&>(hero);
        // The order matters: BrakeSecondsLeft takes the front of a list that is empty when no
        // brake is shown, so TapPoint has to be asked first.
        return HasRoomToStop() && TapPoint(kBrake) &&
               BrakeSecondsLeft() > SecondsToStand(bike) + kBrakeReserveSeconds;
    }

private:
    static float BrakeSecondsLeft() {
        return FindShown(kBrake).front()->Require<ChargingButton>().SecondsLeft();
    }

    // The brake ramps evenly from 0 to 1 over BrakeDuration, so with a duration of 0.8 s and an
    // amount of 0.25 there are 0.6 s to go.
    static float SecondsToStand(const BikeHeroController& bike) {
        return bike.BrakeDuration() * (1 - bike.BrakeAmount());
    }

    struct Plan {
        std::string button;
        RoadAhead::Way way;
    };

    // Adds a charge for the button to the cost of the road at the speed it gives, and keeps the
    // cheapest. React asks again in its next round, so a braking time is a forecast and not a
    // promise to hold the button that long.
    Plan BestPlan() const {
        const auto* bike = dynamic_cast<const BikeHeroController*>(&hero);
        if (!bike) return {"", roadAhead.BestWay(Travel(hero.CurrentSpeed()))};

        std::optional<Plan> best;
        const auto consider = [&](const std::string& button, float speed, float brakeSeconds, float cost) {
            RoadAhead::Way way =
                roadAhead.BestWay(Travel(speed + hero.AdditionalSpeed(), bike, brakeSeconds));
            way.cost += cost;
            // A tie goes to the plan considered first, so riding without a button beats an equally
            // cheap one with it.
            if (!best || way.cost < best->way.cost) best = {button, way};
        };
        // Charged to normal speed and to braking but not to the wheelie: on an equally clear road
        // a chaser turns 0 against 12 into 40 against 12, and the wheelie wins.
        const float dawdling = IsChased() ? kDawdlingCost : 0;
        consider("", bike->normalSpeed, 0, dawdling);

        // During a stunt the buttons only work the needle.
        const auto* stuntman = dynamic_cast<const NormalHeroController*>(bike);
        if (stuntman && stuntman->IsDoingMove()) return *best;
        consider(kWheelie, bike->wheelieSpeed, 0, kWheelieCost);
        if (!TapPoint(kBrake)) return *best;

        // On a delivery run a full stop would do business that the script has not asked for.
        const bool mayStand = !dynamic_cast<const StoryHeroController*>(bike);
        // SecondsToStand shrinks as the brake bites, so on a delivery run braking drops out of the
        // choice once the bike is within 0.2 s of standing.
        const float secondsLeft =
            mayStand ? BrakeSecondsLeft() : std::min(BrakeSecondsLeft(), SecondsToStand(*bike));
        if (secondsLeft <= kBrakeReserveSeconds) return *best;
        // With 1.5 s left the candidates are 0.5, 1.0 and 1.3 s. The cost takes the listed length,
        // so where several are cut to the same braking the first is the cheapest.
        for (const float seconds : {0.5f, 1.0f, 2.0f})
            consider(kBrake, bike->normalSpeed, std::min(seconds, secondsLeft - kBrakeReserveSeconds),
                     dawdling + kBrakingCost + seconds);
        return *best;
    }

    // How far he will have come at each tick, braking for so long from now.
    static std::vector<float> Travel(float speed, const BikeHeroController* bike = nullptr,
                                     float brakeSeconds = 0) {
        std::vector<float> travelled{0};
        float brake = bike ? bike->BrakeAmount() : 0;
        const float rampPerTick = bike ? RoadAhead::kTickSeconds / bike->BrakeDuration() : 0;
        for (int tick = 0; tick < RoadAhead::kTicks; ++tick, brakeSeconds -= RoadAhead::kTickSeconds) {
            // A tick is ridden at the brake it begins with. At 10 m/s, with ticks of 0.1 s and a
            // ramp of 0.2, braking gives 0, 1.0, 1.8, 2.4; when brakeSeconds runs out the ramp
            // turns round and the speed comes back.
            travelled.push_back(travelled.back() + speed * (1 - brake) * RoadAhead::kTickSeconds);
            brake = platform::Clamp01(brake + (brakeSeconds > 0 ? rampPerTick : -rampPerTick));
        }
        return travelled;
    }

    // Searches from 30 m behind the left edge of the view up to his front, so a chaser just out of
    // sight counts and one ahead of him does not.
    bool IsChased() const {
        for (int lane = 0; lane < road.LaneCount(); ++lane) {
            for (const NPC* person :
                 road.GetNPCsInTheWay(lane, road.View().Left() - kChaserSightMetres, hero.EndX())) {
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
        // A button that cannot be tapped now is recorded as none held, so the next round tries it
        // again instead of taking it for pressed.
        held = point ? button : "";
        if (point) player.Press(*point);
    }

    Player& player;
    HeroController& hero;
    const Environment& road;
    // Must stay below road and hero: it is built from them, and members are initialised in the
    // order of their declaration.
    RoadAhead roadAhead;
    std::string held;
};

platform::Ref<HeroController> WaitForRun(Player& player) {
    if (!player.WaitUntil([] { return Gameplay::CurrentHero() && TapPoint("Controls/TouchPad"); },
                          kPatienceSeconds)) {
        throw Failure("no run has begun");
    }
    return Gameplay::CurrentHero();
}

// The rider made here just judges whether he can stop; RideUntil makes its own to steer. The time
// limit sits inside the test because RideUntil sets none while he keeps getting farther.
void PullUpWhere(Player& player, const std::function<bool(const HeroController&)>& isThePlace) {
    const platform::Ref<HeroController> hero = WaitForRun(player);
    const CarefulRider rider(player, *hero);
    const double giveUpAt = player.Seconds() + kLongestSearchSeconds;
    RideUntil(player, [&] {
        if (player.Seconds() > giveUpAt) throw Failure("there was no place to stop");
        return isThePlace(*hero) && rider.CanStop();
    });
    // RideUntil has lifted the finger, so the brake is pressed afresh and held until BrakeAmount
    // reaches 1, which leaves no speed.
    player.Press(TapPoint(kBrake).value());
    const auto& biker = dynamic_cast<const BikeHeroController&>(*hero);
    if (!player.WaitUntil([&biker] { return biker.BrakeAmount() >= 1; }, kPatienceSeconds))
        throw Failure("the bike does not stop");
    player.Release();
}

}  // namespace

void Ride(Player& player, float metres) {
    const platform::Ref<HeroController> hero = WaitForRun(player);
    RideUntil(player, [hero, startX = hero->X(), metres] { return hero->X() - startX >= metres; });
}

void PullUp(Player& player) {
    PullUpWhere(player, [](const HeroController&) { return true; });
}

void StopFor(Player& player, const std::string& marker) {
    PullUpWhere(player, [&marker](const HeroController& hero) {
        return std::ranges::any_of(FindShown(marker), [&hero](const auto& node) {
            // With him at 100 m a marker at 104 m counts, but one at 100 m or at 108 m does not.
            return node->X() > hero.X() && node->X() < hero.X() + kMarkerReachMetres;
        });
    });
}

void RideUntil(Player& player, const std::function<bool()>& hasArrived) {
    const platform::Ref<HeroController> hero = WaitForRun(player);
    const float startX = hero->X();
    CarefulRider rider(player, *hero);
    float farthestX = startX;
    double lastMoved = player.Seconds();
    // Once a script has him, hasArrived is not called again, and so a time limit inside it no
    // longer applies.
    while (hero && !hero->isActing && !hasArrived()) {
        if (!hero->IsAlive()) throw Failure(platform::Format("crashed after {:.0f} m", hero->X() - startX));
        // Progress means passing the farthest point so far: regaining old ground does not count,
        // and more than 30 s without a new record is a failure.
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
        // Other failures, such as getting stuck, go on to the caller. A crash has skipped
        // RideUntil's closing Release, so the finger is lifted here.
        if (!HasCrashed()) throw;
        player.Release();
    }
}

bool HasCrashed() {
    const HeroController* hero = Gameplay::CurrentHero();
    return hero && !hero->IsAlive();
}

}  // namespace playtest
