/*
 * Runs the real game step by step and checks what the street sends out and how cars, people, coins
 * and signs behave in it. Most tests start a run, often hold the rider still, place named objects
 * ahead of him and then play scripted input or wait for a state. The Street fixture can also take
 * over the distance covered, so that a test decides at which metre something falls due. Two
 * further fixtures record the mixed sound instead and measure its pitch or loudness, and one
 * repeats a street scene on a very wide screen.
 */
#include <map>

#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/render/sprite.h"
#include "support/hearing_test.h"
#include "support/run_test.h"
#include "world/people/npc_chaser.h"
#include "world/people/npc_hitchhiker.h"
#include "world/people/npc_passer_by.h"
#include "world/people/npc_thrower.h"
#include "world/people/projectile.h"
#include "world/pickups/coin.h"
#include "world/pickups/move_place.h"
#include "world/streets/road_tablet.h"
#include "world/traffic/car.h"

namespace {

using namespace zarvo;

class Street : public RunTest {
protected:
    // Only the kinds given are sent, at the gaps given; the rider stands, so only the test moves the
    // distance.
    static void SendOnly(const std::string& gaps) {
        Hero().isMoving = false;
        // The first fill puts all five gaps at 100 km, out of reach of any test here, and the
        // second brings back just those the caller names. In the other order the caller's gaps
        // would be overwritten. Given "{}", nothing falls due.
        platform::Schema::Fill(Road(),
                               platform::Value::Parse("{obstaclesDistance: 100000, carsDistance: 100000, "
                                                      "peopleDistance: 100000, moveDistance: 100000, "
                                                      "coinsDistance: 100000}",
                                                      "test"),
                               {});
        platform::Schema::Fill(Road(), platform::Value::Parse(gaps, "test"), {});
        Road().SetEnabled(true);
    }

    void StepAt(float metres) {
        // The distance is set before the step, so that the street sees it within that same step.
        // It may jump: going from 1000 to 1029.5 takes one step, not a ride.
        HUD::Instance->SetDistanceCovered(metres);
        player.Step();
    }

    // What stands in the street of the given kind, cars only when they are asked for; it is cleared away for
    // the next step.
    template <class T>
    static std::vector<T*> Sent() {
        std::vector<T*> sent;
        for (const auto& object : platform::World::Current().Root().GetAllInChildren<T>()) {
            // Asking for a base type such as NPC or Obstacle can turn up cars as well, which would
            // spoil the counts; the cast drops them unless T is Car itself.
            if (!object->IsActive() || (!std::is_same_v<T, Car> && dynamic_cast<Car*>(object.Get())))
                continue;
            sent.push_back(object.Get());
            // The object is put away, not destroyed, so callers may still read its lane and X from
            // the returned pointer. Left standing, it would be counted again after the next step
            // and could block what is sent next.
            object->Deactivate();
        }
        return sent;
    }

    // Static, so that a lambda without captures can call it while waiting for the voice to fall
    // silent.
    static platform::AudioSource& Voices() { return NodeAt("Voices").Require<platform::AudioSource>(); }

    // Checks, a second from now, that the car is driving along.
    void ExpectDrivingOn(const Car& car) {
        // The first second is not measured; it gives a car that has just been placed time to get
        // going. Over the second one it must cover more than a metre.
        Play("wait 1");
        const float x = car.X();
        Play("wait 1");
        EXPECT_GT(car.X(), x + 1);
    }
};

TEST_F(Street, ContactSpansIncludeTheirEnds) {
    StartRun();
    Obstacle& barrier = Put("Barrier", 0);
    barrier.leftX = -1;
    barrier.rightX = 1;
    barrier.Activate(10, 3);
    // Placed at 10 with ends at -1 and +1, the barrier spans 9 to 11. A stretch from 11 or one up
    // to 9 touches it and counts, one from 11.1 does not, and one lying wholly inside it or around
    // it counts too. The last case asks for another lane.
    const struct {
        int lane;
        float startX, endX;
        size_t found;
    } kCases[] = {{3, 11, 12, 1},      {3, 11.1f, 12, 0}, {3, 8, 9, 1},
                  {3, 9.5f, 10.5f, 1}, {3, 0, 20, 1},     {2, 0, 20, 0}};
    for (const auto& [lane, startX, endX, found] : kCases) {
        EXPECT_EQ(Road().GetObstaclesInTheWay(lane, startX, endX).size(), found) << startX << " to " << endX;
    }

    // Activated in lane 2, such an obstacle is found between lanes 2 and 3, but not between 1 and
    // 2, and it no longer counts as standing in lane 2 itself.
    barrier.collidingType = ObstacleCollidingType::BetweenLanes;
    barrier.Activate(10, 2);
    EXPECT_TRUE(Road().GetObstaclesInTheWay(2, 0, 20).empty());
    EXPECT_EQ(Road().GetObstaclesBetweenLanes(3, 2, 0, 20).size(), 1u);
    EXPECT_TRUE(Road().GetObstaclesBetweenLanes(1, 2, 0, 20).empty());
    EXPECT_EQ(Put("CharityBox", 9, 3).Lane(), 0) << "it stands only on the pavement";
}

// As on the motorway, where what may not stand by the rail is asked for the rail's lane now and then.
TEST_F(Street, AnObstacleTakesTheNearestLaneItMayStandIn) {
    StartRun();
    Obstacle& barrier = NodeAt("Tehran/Barrier").Require<Obstacle>();
    // Asked for lane 2 with 1 and 3 allowed, both are one lane away and 1 wins; asked for 0, lane
    // 1 is nearer than 3. When no lane is allowed, the obstacle stays in the one it was asked for.
    const struct {
        const char* allowed;
        int asked, taken;
    } kCases[] = {{"[false, true, false, true]", 2, 1},  // of two as near, the upper
                  {"[false, true, false, true]", 0, 1},
                  {"[false, true, false, true]", 3, 3},
                  {"[true, false, false]", 3, 3},  // a lane beyond the list is allowed
                  {"[false, false, false, false]", 2, 2}};
    for (const auto& [allowed, asked, taken] : kCases) {
        platform::Schema::Fill(
            barrier, platform::Value::Parse(platform::Format("{{canShowInLanes: {}}}", allowed), "test"), {});
        barrier.Activate(Hero().EndX() + 10, asked);
        EXPECT_EQ(barrier.Lane(), taken) << allowed << " asked for " << asked;
    }
}

TEST_F(Street, EachKindIsSentOnceItsGapHasBeenRiddenSinceTheLast) {
    StartRun();
    SendOnly("{obstaclesDistance: 30, coinsDistance: 25}");
    // A row of coins adds 10 m to its gap.
    const struct {
        float metres;
        size_t obstacles;
        bool isCoinRow;
    } kSteps[] = {{1000, 1, true}, {1029.5f, 0, false}, {1030, 1, false}, {1034.5f, 0, false},
                  {1035, 0, true}, {1059.5f, 0, false}, {1060, 1, false}, {1070, 0, true}};
    // Obstacles fall due at 1000, 1030 and 1060. Coins need 25 + 10 = 35 m, so they fall due at
    // 1000, 1035 and 1070. The steps half a metre before a due distance show that nothing comes
    // early.
    for (const auto& [metres, obstacles, isCoinRow] : kSteps) {
        StepAt(metres);
        EXPECT_EQ(Sent<Obstacle>().size(), obstacles) << "at " << metres;
        const std::vector<Coin*> row = Sent<Coin>();
        ASSERT_EQ(row.size() >= 3, isCoinRow) << "at " << metres;
        for (size_t i = 1; i < row.size(); ++i) {
            EXPECT_EQ(row[i]->Lane(), row[0]->Lane());
            EXPECT_NEAR(std::abs(row[i]->X() - row[i - 1]->X()), 1, 0.001f) << "coins lie a metre apart";
        }
    }

    // Each kind starts far beyond the last distance used, so its first one is due at once and the
    // 20 m gaps are counted from there.
    const struct {
        const char* gap;
        float from;
    } kKinds[] = {{"peopleDistance", 2000}, {"carsDistance", 3000}};
    for (const auto& [gap, from] : kKinds) {
        SCOPED_TRACE(gap);
        SendOnly(platform::Format("{{{}: 20}}", gap));
        for (const auto& [metres, sent] :
             {std::pair{0.f, 1u}, {19.5f, 0u}, {20.f, 1u}, {39.5f, 0u}, {40.f, 1u}}) {
            StepAt(from + metres);
            // Just one of the two gaps is open at a time, so the sum counts that kind alone.
            EXPECT_EQ(Sent<NPC>().size() + Sent<Car>().size(), sent) << "at " << metres;
        }
    }
}

TEST_F(Street, ARowHasThreeToSevenCoins) {
    StartRun();
    SendOnly("{coinsDistance: 1}");
    size_t fewest = 100;
    size_t most = 0;
    // A row needs 1 + 10 = 11 m and each step moves 12, so every step is due to send one. A step
    // without coins would bring the fewest down to 0 and fail the test.
    for (int row = 1; row <= 40; ++row) {
        StepAt(1000 + 12.f * static_cast<float>(row));  // a row adds 10 m to its gap
        const size_t coins = Sent<Coin>().size();
        fewest = std::min(fewest, coins);
        most = std::max(most, coins);
    }
    // Equality asks for more than the limits being kept: both the shortest and the longest row
    // have to turn up among the forty.
    EXPECT_EQ(fewest, 3u);
    EXPECT_EQ(most, 7u);
}

TEST_F(Street, EverythingIsSentInFromBeyondTheView) {
    StartRun();
    SendOnly("{obstaclesDistance: 3, carsDistance: 5, peopleDistance: 7, coinsDistance: 13}");
    std::map<std::string, int> kinds;
    for (int send = 1; send <= 100; ++send) {
        StepAt(1000 + static_cast<float>(send));
        const float edge = Road().View().Right();
        for (const auto& object : platform::World::Current().Root().GetAllInChildren<EnvironmentObject>()) {
            if (!object->IsActive()) continue;
            const std::string kind = object->GetNode().Name();
            // The object's leftmost end must lie beyond the view, not just its X. Taking the
            // smaller of the two offsets makes this hold whichever of them is on the left.
            EXPECT_GT(object->X() + std::min(object->LeftX(), object->RightX()), edge) << kind;
            // All car models count as one kind, so that they cannot make up the ten kinds asked
            // for below by themselves.
            ++kinds[kind.starts_with("Car ") ? "car" : kind];
            object->Deactivate();
        }
    }
    EXPECT_GE(kinds.size(), 10u);
    // With a gap of 5 m a car falls due about twenty times in a hundred metres; asking for more
    // than five leaves room for turns that send none.
    EXPECT_GT(kinds["car"], 5);
}

// Whether what stands there reaches just into the view or stands a little beyond it.
TEST_F(Street, NothingIsSentOntoWhatAlreadyStandsJustBeyondTheView) {
    StartRun();
    SendOnly("{obstaclesDistance: 1}");
    float metres = 1000;
    for (const float beyond : {3.f, 0.3f}) {
        SCOPED_TRACE(beyond);
        std::vector<Obstacle*> standing;
        for (const std::string name : {"Barrier", "Bin", "Cones", "SandHeap"}) {
            auto& obstacle = NodeAt("Tehran/" + name).Require<Obstacle>();
            // The four are asked for lanes 0 to 3 in turn, as the list grows by one after each.
            // The rider stands still, so the view does not move and they stay just beyond its edge
            // through all twenty steps.
            obstacle.Activate(Road().View().Right() + beyond, static_cast<int>(standing.size()));
            standing.push_back(&obstacle);
        }
        const auto sentBesides = [&] {
            int sent = 0;
            for (const auto& obstacle : Road().GetNode().GetAllInChildren<Obstacle>()) {
                // The four placed by the test are left out of the count and left standing;
                // anything else is counted and put away, so that it cannot block the next send in
                // their stead.
                if (!obstacle->IsActive() || std::ranges::count(standing, obstacle.Get())) continue;
                ++sent;
                obstacle->Deactivate();
            }
            return sent;
        };
        for (int send = 1; send <= 20; ++send) {
            // The gap is 1 m and each step adds 1 m, so an obstacle is due at every step. Sending
            // none is therefore the street's refusal and not a gap still to be ridden.
            StepAt(++metres);
            EXPECT_EQ(sentBesides(), 0) << "at " << send;
        }
        for (Obstacle* obstacle : standing) obstacle->Deactivate();
        // One more metre with the four gone must send exactly one, which proves that it was they
        // who held the others back.
        StepAt(++metres);
        EXPECT_EQ(sentBesides(), 1) << "the street is clear again";
    }
}

// Also when the obstacles may stand only in the pad's lane, and are drawn for others.
TEST_F(Street, NothingIsSentOntoThePadOrTheTwentyMetresAfterIt) {
    StartRun();
    // A chance of 1 makes the pad certain once its gap has been ridden.
    SendOnly("{moveDistance: 500, moveChance: 1}");
    StepAt(1000);
    // This also puts the pad away, so the rule has to hold for the steps that follow although no
    // active pad stands there.
    const std::vector<MovePlace*> pad = Sent<MovePlace>();
    ASSERT_EQ(pad.size(), 1u);
    const int padLane = pad[0]->Lane();
    // Besides opening the gap for obstacles, this puts the pad's own gap back to 100 km, so that
    // no second pad can come and change the lane to watch.
    SendOnly("{obstaclesDistance: 1}");
    float metres = 1000;
    for (const bool keptToThePadsLane : {false, true}) {
        SCOPED_TRACE(keptToThePadsLane);
        if (keptToThePadsLane) {
            std::string lanes;
            // Builds a list with true at the pad's lane alone: for four lanes and a pad in lane 2,
            // "false, false, true, false".
            for (int lane = 0; lane < std::ssize(Road().lanes); ++lane)
                lanes += (lane ? ", " : "") + std::string(lane == padLane ? "true" : "false");
            for (const auto& obstacle : Road().GetNode().GetAllInChildren<Obstacle>()) {
                platform::Schema::Fill(
                    *obstacle, platform::Value::Parse("{canShowInLanes: [" + lanes + "]}", "test"), {});
            }
        }
        int sentBehindIt = 0;
        for (int send = 1; send <= 40; ++send) {
            StepAt(++metres);
            for (const Obstacle* obstacle : Sent<Obstacle>()) {
                if (obstacle->Lane() != padLane) continue;
                ++sentBehindIt;
                EXPECT_GE(obstacle->X(), pad[0]->X() + 20);
            }
        }
        // Guards against passing with nothing to compare. With free lanes one obstacle in the
        // pad's lane is enough; once they may stand nowhere else, more than half of the forty
        // steps must bring one.
        EXPECT_GT(sentBehindIt, keptToThePadsLane ? 20 : 0);
    }
}

TEST_F(Street, AtMostOneHitchhikerStandsInAScene) {
    StartRun();
    // With a chance of 1 everyone sent would be a hitchhiker but for the limit. Each person is put
    // away before the next is sent, so the limit covers the whole scene, not just those standing
    // at the same time.
    SendOnly("{peopleDistance: 10, hitchhikerChance: 1}");
    int hitchhikers = 0;
    int others = 0;
    for (int send = 0; send < 6; ++send) {
        StepAt(1000 + 10.f * send);
        for (const NPC* person : Sent<NPC>()) {
            (dynamic_cast<const NPCHitchhiker*>(person) ? hitchhikers : others)++;
        }
    }
    EXPECT_EQ(hitchhikers, 1);
    EXPECT_EQ(others, 5);
}

TEST_F(Street, ThePadsChevronsAreLitOneAtATimeInTurn) {
    StartRun();
    auto& pad = Put<MovePlace>("StuntPad", 20);
    std::vector<platform::Sprite*> chevrons;
    for (int i = 1; i <= 4; ++i)
        chevrons.push_back(&NodeAt("StuntPad/Chevron" + std::to_string(i)).Require<platform::Sprite>());
    // Returns the index of the one chevron at full alpha, or -1 if none is, and checks on the way
    // that the others are dimmed to 0.4.
    const auto lit = [&] {
        int found = -1;
        for (size_t i = 0; i < chevrons.size(); ++i) {
            const float alpha = chevrons[i]->GetColor().a;
            if (alpha == 1) {
                EXPECT_EQ(found, -1) << "two are lit";
                found = static_cast<int>(i);
            } else {
                EXPECT_FLOAT_EQ(alpha, 0.4f);
            }
        }
        return found;
    };
    std::vector<int> turns{lit()};
    for (int step = 0; step < 60; ++step) {
        player.Step();
        // Records changes only, so a chevron that stays lit for several steps makes one entry.
        if (lit() != turns.back()) turns.push_back(lit());
    }
    // Each stays lit for its spell: a tenth of a second, give or take a step.
    ASSERT_GE(turns.size(), 6u);
    EXPECT_LE(turns.size(), 12u);
    // Entry i must be chevron i % 4, that is 0, 1, 2, 3 and then 0 again. This also fixes the
    // first entry at 0 and catches a skipped chevron.
    for (size_t i = 0; i < turns.size(); ++i) EXPECT_EQ(turns[i], static_cast<int>(i % 4)) << i;

    // No step is taken before the check below, so Activate itself has to reset the lights.
    pad.Activate(Hero().EndX() + 20, Hero().Lane());
    EXPECT_EQ(lit(), 0) << "a pad placed again starts from the first";
}

// Sent again from its pool, it pays again.
TEST_F(Street, ACoinPaysOnceAndReturnsToItsPool) {
    StartRun();
    // The same coin is taken from the pool once and activated twice, so the second round fails if
    // it still remembers having been collected.
    Coin& coin = *Gameplay::Instance->coinsPools[0]->GetFreeItem();
    for (int sent = 1; sent <= 2; ++sent) {
        SCOPED_TRACE(sent);
        const int before = Coins();
        coin.Activate(Hero().EndX() + 1, Hero().Lane());
        Play("wait 0.6");
        // The exact sum also fails if the coin pays more than once while the rider passes over it.
        EXPECT_EQ(Coins(), before + coin.value);
        EXPECT_FALSE(coin.IsActive());
    }
}

TEST_F(Street, ACarSwervesWhereItCanAndElseWaits) {
    StartRun();
    Hero().isMoving = false;
    // A barrier ahead of the car in its own lane, and a bin beside that, in the lane given.
    constexpr int kNoBin = -1;
    // Lane 1 borders the pavement and lane 3 the roadside, so a bin in lane 2 leaves a car in
    // either with nowhere to go. From lane 2 both sides are possible, and the bin closes one of
    // them.
    const struct {
        int carLane, binLane;
        int swervesTo;  // the car's own lane if it must wait
        const char* why;
    } kCases[] = {
        {1, 2, 1, "the pavement is no way round"}, {3, 2, 3, "nor is the roadside"},
        {1, kNoBin, 2, "the lane below is free"},  {2, kNoBin, 1, "of two free lanes, the one above"},
        {2, 1, 3, "only the lane below is free"},  {2, 3, 1, "only the lane above is free"}};
    for (const auto& [carLane, binLane, swervesTo, why] : kCases) {
        SCOPED_TRACE(why);
        // Clears away the last case's car, barrier and bin; a bin left over would close a lane
        // that the next case needs free.
        for (const auto& object : Road().GetNode().GetAllInChildren<EnvironmentObject>())
            object->Deactivate();
        const Car& car = Put<Car>("Car 1", 4, carLane);
        const Obstacle& barrier = Put("Barrier", 12, carLane);
        if (binLane != kNoBin) Put("Bin", 11, binLane);
        Play("wait 4");
        EXPECT_EQ(car.Lane(), swervesTo);
        // A car that swerved may have driven on past the barrier, so the checks below hold only
        // for one that had to wait.
        if (swervesTo != carLane) continue;
        EXPECT_EQ(car.State(), CarState::Stopped);
        EXPECT_LT(car.X() + car.RightX(), barrier.X() + barrier.LeftX());
    }
}

// A car standing beside its rear fills the lane as much as one beside its front does.
TEST_F(Street, ACarWaitsRatherThanSwerveIntoACarBesideIt) {
    StartRun();
    Hero().isMoving = false;
    // All of it ahead of the rider, who stands in the middle lane, and the car blocked at once.
    Car& car = Put<Car>("Car 1", 14, 1);
    Put("Barrier", 14 + car.RightX() - car.LeftX() + 2, 1);
    Car& beside = Put<Car>("Car 2", 0, 2);
    // Puts the front end of the second car half a metre past the rear end of the first: the two
    // overlap by just 0.5 m, and the rest of the second car lies behind.
    beside.GetNode().SetX(car.X() + car.LeftX() + 0.5f - beside.RightX());
    // Braked, it does not drive out of the overlap before the first car looks for a way round.
    beside.Brake(1, 0);
    // Both a swerve and a stop end this wait; the state checked next tells which of them the car
    // chose.
    ASSERT_TRUE(player.WaitUntil([&] { return car.State() != CarState::Moving; }, 4));
    EXPECT_EQ(car.State(), CarState::Stopped);
    EXPECT_EQ(car.Lane(), 1);
}

// A car blocked ahead swerves into the rider's lane only when he is far enough back to see it coming; one
// that he would reach before it is over waits in its own lane. (One that he stands behind swerves, below.)
TEST_F(Street, ACarCutsInOnlyWellAheadOfTheRider) {
    StartRun();
    SendOnly("{}");
    // SendOnly has stopped the rider, but here he has to be closing in on the car.
    Hero().isMoving = true;
    const int lane = Hero().Lane();
    for (const auto& [gap, swerves] : {std::pair{2.0f, false}, {12.0f, true}}) {
        SCOPED_TRACE(gap);
        Car& car = Put<Car>("Car 1", 0, lane - 1);
        // The gap is measured from the rider's front end to the car's rear end. The barrier then
        // stands 2.5 m ahead of the car's front, so the car has to decide at once, whatever its
        // length.
        car.GetNode().SetX(Hero().EndX() + gap - car.LeftX());
        Obstacle& barrier = Put("Barrier", gap + car.RightX() - car.LeftX() + 2.5f, lane - 1);
        Play("wait 0.6");
        EXPECT_EQ(car.Lane(), swerves ? lane : lane - 1);
        EXPECT_EQ(car.State() == CarState::Stopped, !swerves) << "it waits";
        ASSERT_TRUE(Hero().IsAlive());
        car.Deactivate();
        barrier.Deactivate();
    }
}

TEST_F(Street, ACarSlidesIntoTheLaneItSwervesTo) {
    StartRun();
    Hero().isMoving = false;
    const Car& car = Put<Car>("Car 1", 4, 1);
    Put("Barrier", 12, 1);
    const platform::Node& body = car.GetNode();
    const float firstY = body.LocalPosition().y;
    float lastY = firstY;
    float biggestStep = 0;
    for (int step = 0; step < 4 * 60; ++step) {
        player.Step();
        // Keeps the largest move of any single step, as the final position alone would not tell a
        // slide from a jump.
        biggestStep = std::max(biggestStep, std::abs(body.LocalPosition().y - lastY));
        lastY = body.LocalPosition().y;
    }
    ASSERT_EQ(car.Lane(), 2);
    const LaneSpecification& lane = Road().lanes[2];
    // Y, z and scale all depend on the lane, so each is checked; a slide that left one of them
    // behind would show the car at the wrong place or size.
    EXPECT_NEAR(lastY, lane.y + car.positionOffset.y, 0.001f) << "it is drawn in the lane it is in";
    EXPECT_NEAR(body.LocalPosition().z, lane.z + car.positionOffset.z, 0.001f);
    EXPECT_NEAR(body.LocalScale().y, lane.scale, 0.001f);
    // If no step may cover a twentieth of the way, the slide has to spread over more than twenty
    // steps. Y falls towards lane 2, so the difference is positive.
    EXPECT_LT(biggestStep, (firstY - lastY) / 20) << "it slides over, without a jump";
}

TEST_F(Street, TheHornNamesTheNearestCarAhead) {
    StartRun();
    Hero().isMoving = false;
    // Three cars of different models.
    std::vector<Car*> cars;
    for (const auto& car : Road().GetNode().GetAllInChildren<Car>()) {
        // Horn answers with a car type, so two cars of the same type could not be told apart in
        // the checks below.
        if (std::ranges::none_of(cars, [&](const Car* other) { return other->carType == car->carType; }))
            cars.push_back(car.Get());
    }
    ASSERT_GE(cars.size(), 3u);
    const int lane = Hero().Lane();
    cars[0]->Activate(Hero().X() + 30, lane);
    cars[1]->Activate(Hero().X() + 12, lane);
    // The nearest of the three by distance, but half a metre behind the rider's X, so it must not
    // be named.
    cars[2]->Activate(Hero().X() - 0.5f, lane);
    EXPECT_EQ(Road().Horn(lane, Hero().X()), cars[1]->carType);
    // Seen from 40 m further on, even the car at 30 lies behind, and there is nothing to name.
    EXPECT_EQ(Road().Horn(lane, Hero().X() + 40), CarType::None);
}

TEST_F(Street, ACarThatStoppedForAnObstacleMovesOffOnceItIsGone) {
    StartRun();
    Hero().isMoving = false;
    const Car& car = Put<Car>("Car 1", 4, 1);
    Obstacle& barrier = Put("Barrier", 12, 1);
    // Without the bin the car would swerve into lane 2 rather than stop. The bin stays to the end,
    // so that the car can get going only by its own lane.
    Put("Bin", 11, 2);
    Play("wait 4");
    ASSERT_EQ(car.State(), CarState::Stopped);
    barrier.Deactivate();
    Play("wait 2");
    const float x = car.X();
    Play("wait 1");
    EXPECT_EQ(car.State(), CarState::Moving);
    EXPECT_EQ(car.Lane(), 1);
    EXPECT_GT(car.X(), x + 1);
}

TEST_F(Street, APasserByWalksAlongUntilFrightened) {
    StartRun();
    Hero().isMoving = false;
    auto& passerBy = Put<NPCPasserBy>("Man", 6, 0);
    const auto walkedOverASecond = [&] {
        const float x = passerBy.X();
        Play("wait 1");
        return passerBy.X() - x;
    };
    EXPECT_GT(walkedOverASecond(), 1) << "he walks on";
    passerBy.Scare();
    EXPECT_EQ(walkedOverASecond(), 0) << "he stands and curses";
}

// Put away, he is out of the street's reckoning: neither the horn nor the rider swerving beside him finds
// him.
TEST_F(Street, APasserByPutAwayIsNoLongerInTheStreet) {
    StartRun();
    Hero().isMoving = false;
    auto& passerBy = Put<NPCPasserBy>("Man", 2);
    // The same question must find him first, or the empty answer after he is put away would prove
    // nothing.
    ASSERT_FALSE(Road().GetNPCsInTheWay(Hero().Lane(), Hero().StartX(), Hero().EndX() + 4).empty());
    passerBy.Deactivate();
    EXPECT_TRUE(Road().GetNPCsInTheWay(Hero().Lane(), Hero().StartX(), Hero().EndX() + 4).empty());
    Play("tap HornButton\nwait 1");
    EXPECT_FALSE(passerBy.IsScared());
}

TEST_F(Street, APasserBysCurseIsAnsweredWithAnApologyOnceItEnds) {
    StartRun();
    // The rider may still be speaking as the run starts, and that would pass for an apology below.
    ASSERT_TRUE(player.WaitUntil([] { return !Voices().IsPlaying(); }, 20));
    const struct {
        const char* person;
        bool isAnswered;
    } kCases[] = {{"Merchant", false}, {"Man", true}};  // an Isfahani takes no apology
    for (const auto& [person, isAnswered] : kCases) {
        SCOPED_TRACE(person);
        auto& passerBy = Put<NPCPasserBy>(person, 3, 0);
        passerBy.Scare();
        const auto& mouth = passerBy.GetNode().Require<platform::AudioSource>();
        ASSERT_TRUE(mouth.IsPlaying());
        const float curse = mouth.Clip().Length();
        // Looks 0.2 s before the curse ends and again 0.2 s after it: a curse of 2 s is checked at
        // 1.8 and at 2.2.
        Play(platform::Format("wait {}", curse - 0.2f));
        EXPECT_FALSE(Voices().IsPlaying()) << "the rider waits for the curse to end";
        Play("wait 0.4");
        EXPECT_EQ(Voices().IsPlaying(), isAnswered);
        if (isAnswered) {
            EXPECT_THAT(Voices().Clip().Name(), testing::HasSubstr("courier/apology"));
        }
        Play("wait 3");
        passerBy.Deactivate();
    }
}

TEST_F(Street, TheHornClearsTheLane) {
    StartRun();
    // With no lane given, the car is put in the rider's own lane, 9 m ahead of him. He keeps
    // riding, so he would run into it if it were slow to make way.
    const Car& car = Put<Car>("Car 1", 9);
    Play("tap HornButton\nwait 3");
    EXPECT_NE(car.Lane(), Hero().Lane());
    EXPECT_TRUE(Hero().IsAlive());
}

TEST_F(Street, ASirenClearsTheLaneAheadAndKeepsCarsOutOfItButOnlyWhileItSounds) {
    StartRun("store TUV-selectedItemOnCat5 12");  // the siren bike
    Hero().isMoving = false;
    const Car& ahead = Put<Car>("Car 1", 15);
    // Silent, it hurries nobody.
    Play("wait 1");
    const float before = ahead.X();
    Play("wait 1");
    // Measured before the horn is tapped: driving at its ordinary pace, the car covers less than 6
    // m in a second.
    EXPECT_LT(ahead.X() - before, 6);
    Play("tap HornButton");
    ASSERT_TRUE(Hero().IsSirenAlarmOn());
    // Placed once the siren is on. The barrier blocks its lane, and the way round would lead into
    // the rider's, as the other side is pavement.
    const Car& beside = Put<Car>("Car 2", 4, Hero().Lane() - 1);
    Put("Barrier", 12, Hero().Lane() - 1);
    Play("wait 4");
    EXPECT_NE(ahead.Lane(), Hero().Lane());
    EXPECT_EQ(beside.Lane(), Hero().Lane() - 1) << "it waits, rather than swerve into the siren's way";
}

// Stopped, a car waits for its own way to clear, even with the next lane free; a siren behind it sends it
// round.
TEST_F(Street, ACarStoppedBeforeAnObstacleMakesWayForTheSirenBehindIt) {
    StartRun("store TUV-selectedItemOnCat5 12");  // the siren bike
    Hero().isMoving = false;
    // Brings the rider into lane 1, so that he stands directly behind the car.
    Play("swipe up\nwait 1");
    ASSERT_EQ(Hero().Lane(), 1);
    const Car& car = Put<Car>("Car 1", 4, 1);
    Put("Barrier", 12, 1);
    Obstacle& bin = Put("Bin", 11, 2);
    ASSERT_TRUE(player.WaitUntil([&] { return car.State() == CarState::Stopped; }, 4));
    // The bin was there to make the car stop. With it gone lane 2 is free, yet the car must not
    // use it until the siren sounds.
    bin.Deactivate();
    Play("wait 1");
    ASSERT_EQ(car.State(), CarState::Stopped) << "the way beside it is clear, but it waits";
    Play("tap HornButton\nwait 3");
    EXPECT_NE(car.Lane(), 1);
}

TEST_F(Street, ACarHiddenInMidSwerveKeepsToTheLaneItIsSentIn) {
    StartRun();
    Hero().isMoving = false;
    Car& car = Put<Car>("Car 1", 4, 1);
    Put("Barrier", 12, 1);
    ASSERT_TRUE(player.WaitUntil([&] { return car.State() == CarState::ChangingLane; }, 3));
    // The car is now part of the way over from lane 1 to lane 2 when it is hidden.
    Play("wait 0.2");
    car.Deactivate();
    // This is the same car, placed anew. A swerve left unfinished would carry on and pull it to
    // lane 2 or leave it drawn between lanes.
    Put<Car>("Car 1", 4, 3);
    Play("wait 2");
    EXPECT_EQ(car.Lane(), 3);
    EXPECT_NEAR(car.GetNode().LocalPosition().y, Road().lanes[3].y + car.positionOffset.y, 0.001f);
}

TEST_F(Street, ACarThatWasHiddenWhileBrakingDrivesAgain) {
    StartRun();
    Hero().isMoving = false;
    Car& car = Put<Car>("Car 1", 2, 1);
    // The car is hidden before a single step passes, so the brake is still on, and placing it
    // again has to release it.
    car.Brake(1, 0.5f);
    car.Deactivate();
    Put<Car>("Car 1", 2, 1);
    ExpectDrivingOn(car);
}

TEST_F(Street, ACarPutOutDuringAPauseDrivesOffAfterIt) {
    StartRun();
    Hero().isMoving = false;
    // With the scale at 0, the car is activated and stepped once while no game time passes. That
    // must not leave it standing after the scale returns to 1.
    platform::Time::SetScale(0);
    const Car& car = Put<Car>("Car 1", 2, 1);
    player.Step();
    platform::Time::SetScale(1);
    ExpectDrivingOn(car);
}

TEST_F(Street, ACarsWheelsRollAsItDrives) {
    StartRun();
    Hero().isMoving = false;
    const Car& car = Put<Car>("Car 1", 2, 1);
    const platform::Node& wheel = NodeAt("Tehran/Car 1/RearWheel");
    float turned = 0;
    const float startX = car.X();
    for (int step = 0; step < 60; ++step) {
        const float before = wheel.LocalRotation();
        player.Step();
        // The remainder folds each difference into the range from -180 to 180, so crossing the
        // full turn does no harm: from 359 to 1 degree it adds 2, not -358.
        turned += std::remainder(wheel.LocalRotation() - before, 360.f);
    }
    // They turn clockwise as it goes right, a hundred degrees to the metre.
    EXPECT_NEAR(turned, -100 * (car.X() - startX), 1);
}

TEST_F(Street, ACarLeftBehindTheViewIsPutAway) {
    StartRun();
    Hero().isMoving = false;
    const Car& car = Put<Car>("Car 1", 2, 1);
    player.Step();
    ASSERT_TRUE(car.IsActive());
    // Sets the car's front end 1 m further back than the margin kept behind the view, so that it
    // is clearly past the limit, whatever its length.
    car.GetNode().SetX(Road().View().Left() - car.RightX() - EnvironmentObject::kBehindMarginMetres - 1);
    player.Step();
    EXPECT_FALSE(car.IsActive());
}

TEST_F(Street, ACarThatIsRunIntoStaysInItsLane) {
    StartRun();
    const Car& car = Put<Car>("Car 1", 4);
    // After the crash the car has two more seconds in which it could still change lane.
    Play("until log \"crashed into Car 1\" within 2\nwait 2");
    EXPECT_EQ(car.Lane(), Hero().Lane());
}

TEST_F(Street, ASecondFrightChangesNothing) {
    StartRun();
    NPCChaser& dog = Put<NPCChaser>("Dog", 0, 0);
    NPCThrower& woman = Put<NPCThrower>("Woman", 0, 0);
    const auto frighten = [&] {
        dog.Scare();
        woman.Scare();
    };
    frighten();
    Play("until shown Projectile within 3");
    const platform::Node& slipper = NodeAt("Tehran/Projectile");
    // Comes while the dog is already chasing and the slipper already in the air.
    frighten();
    EXPECT_EQ(dog.State(), NPCChaserState::Chasing);
    Play("wait 2");
    // A second throw would bring the slipper back to her hand. Having flown on, it must be further
    // from her than the rider goes in two seconds at his normal speed.
    EXPECT_GT(slipper.X(), woman.X() + 2 * Hero().normalSpeed) << "it is not thrown anew";
}

TEST_F(Street, AChaserCursesWhenFrightenedAndTauntsWhenHeStrikes) {
    StartRun();
    Hero().isMoving = false;
    // Distances are counted from the rider's front end, EndX. Adding X - 4 - EndX to it leaves X -
    // 4, which is 4 m behind the rider's own X.
    auto& chaser = Put<NPCChaser>("ToughGuy", Hero().X() - 4 - Hero().EndX());
    const auto& mouth = chaser.GetNode().Require<platform::AudioSource>();
    chaser.Scare();
    // No step has passed since the fright, so the curse has to start within Scare itself.
    ASSERT_TRUE(mouth.IsPlaying());
    EXPECT_THAT(mouth.Clip().Name(), testing::HasSubstr("tough_guy/curse"));
    ASSERT_TRUE(player.WaitUntil([&] { return chaser.State() == NPCChaserState::Hit; }, 5));
    ASSERT_TRUE(mouth.IsPlaying());
    EXPECT_THAT(mouth.Clip().Name(), testing::HasSubstr("tough_guy/revenge"));
    EXPECT_EQ(chaser.GetNode().Require<platform::Animator>().Speed(), 1) << "he strikes at his own pace";
}

TEST_F(Street, AChaserRunsIntoTheRidersLaneAndStandsThereAsIfPutThere) {
    StartRun();
    Hero().isMoving = false;
    auto& chaser = Put<NPCChaser>("ToughGuy", Hero().X() - 4 - Hero().EndX(), Hero().Lane() - 1);
    chaser.Scare();
    // He strikes while still moving over, so the lane and place are checked only after a further
    // half second.
    ASSERT_TRUE(player.WaitUntil([&] { return chaser.State() == NPCChaserState::Hit; }, 5));
    Play("wait 0.5");  // the last of the sidestep
    ASSERT_EQ(chaser.Lane(), Hero().Lane());
    const LaneSpecification& lane = Road().lanes[Hero().Lane()];
    const platform::Vector3 place = chaser.GetNode().LocalPosition();
    EXPECT_NEAR(place.y, lane.y + chaser.positionOffset.y, 0.001f);
    EXPECT_NEAR(place.z, lane.z + chaser.positionOffset.z, 0.001f);
    EXPECT_NEAR(chaser.GetNode().LocalScale().y, lane.scale, 0.001f);
}

TEST_F(Street, AChaserSparesARiderWhomTheStoryStops) {
    StartRun();
    Put<NPCChaser>("Dog", 0).Scare();
    Play("wait 2");
    // The dog has been after him for two seconds. Standing still for the next five, the rider
    // would be an easy catch if the chase went on as usual.
    Gameplay::Instance->StopTheHero();
    Play("wait 5");
    EXPECT_TRUE(Hero().IsAlive());
}

TEST_F(Street, ADogIsOutrunOnTheBackWheelAndCatchesWhoeverDawdles) {
    StartRun();
    const NPCChaser& dog = Put<NPCChaser>("Dog", 5);
    // The button stays pressed until the release in the next script, so he rides on the back wheel
    // for the whole chase.
    Play("press WheelieButton\nuntil shown DangerIndicator/Marker");
    Play("until hidden Dog\nrelease");
    EXPECT_TRUE(Hero().IsAlive());

    // The same dog, placed again on the pavement and not frightened this time. If the earlier
    // chase lived on in it, it would keep up with the rider and not be hidden within 4 s.
    Put<NPCChaser>("Dog", 5, 0);
    Play("until hidden Dog within 4");  // back to an ordinary stray, who is left behind

    Put<NPCChaser>("Dog", 3);
    Play("tap HornButton\nswipe down");
    const double start = player.Seconds();
    // Waits until the chase is on and the dog's X is less than 3 m behind the rider's, which is
    // when the barking must be heard.
    ASSERT_TRUE(player.WaitUntil(
        [&] { return dog.State() == NPCChaserState::Chasing && Hero().X() - dog.X() < 3; }, 15));
    EXPECT_TRUE(NodeAt("Dog/Barking").Require<platform::AudioSource>().IsPlaying()) << "he barks as he runs";
    // The log names no obstacle when it is a chaser that brings the rider down.
    Play("until log \"crashed into null\" within 3");
    EXPECT_GT(player.Seconds() - start, 4) << "there must be time to flee";
    EXPECT_EQ(dog.State(), NPCChaserState::Hit) << "the chase is over";
}

// As when the rider brakes hard behind a dog he has frightened: it runs on ahead, out of his reach.
TEST_F(Street, AChaserAheadOfTheRiderRunsOffWithoutHittingHim) {
    StartRun();
    Hero().isMoving = false;
    NPCChaser& dog = Put<NPCChaser>("Dog", 4);
    dog.Scare();
    Play("wait 3");
    EXPECT_EQ(dog.State(), NPCChaserState::Chasing);
    // The dog was put 4 m from the rider's front end, and he has not moved, so it must at least
    // have held its lead.
    EXPECT_GT(dog.X(), Hero().X() + 4);
    EXPECT_TRUE(Hero().IsAlive());
}

TEST_F(Street, ASlipperHitsOnlyInItsLane) {
    StartRun();
    Put<NPCThrower>("Woman", 3);
    // The horn frightens her into throwing, and the swipe takes the rider out of the slipper's
    // lane while it is in the air.
    Play("tap HornButton\nuntil shown Projectile within 3\nswipe up\nwait 0.5");
    // Missed, it flies on past him, and is put away only once it is out of sight.
    const auto& slipper = NodeAt("Projectile").Require<Obstacle>();
    float lastSeen = 0;
    ASSERT_TRUE(player.WaitUntil(
        [&] {
            // The place is noted only while the slipper is shown, so the last value is its left
            // end as it was just before it was put away.
            if (slipper.GetNode().IsShown()) lastSeen = slipper.X() + slipper.LeftX();
            return !slipper.GetNode().IsShown();
        },
        10));
    EXPECT_TRUE(Hero().IsAlive());
    // The half metre allows for the distance it flies in the last step before it is hidden.
    EXPECT_GT(lastSeen, Road().View().Right() - 0.5f);

    // Thrown the same way, but the rider keeps to his lane, so this time it must hit him.
    Put<NPCThrower>("Woman", 3);
    Play("tap HornButton\nuntil log \"crashed into Projectile\" within 8");
}

// Coins of the fixture's beep, on a world with nothing else in it.
class CoinSound : public HearingTest {
protected:
    void Lay(int count) {
        // A bare machine is enough here: it has the collect trigger and one clip to spin in.
        // Lay(5) then opens a world with Coin0 to Coin4, each with the beep for its sound.
        platform::Content::Provide("animations", "test/coin",
                                   "{parameters: {collect: trigger}, clips: {spin: {length: 1}}}");
        std::string coins;
        for (int i = 0; i < count; ++i) {
            coins += platform::Format(
                "- {{name: Coin{}, Animator: {{machine: test/coin}}, Coin: {{myAnimator: ., coinSound: "
                "beep}}}}\n",
                i);
        }
        Open(coins);
    }

    void Take(int coin) {
        At<zarvo::Coin>(platform::Format("Coin{}", coin)).DoInteract();
        // Marks where in the recording this coin's sound begins; pitches are measured from this
        // sample on.
        takenAt = mix.size();
    }

    void Record(float seconds) {
        for (int step = platform::RoundToInt(seconds / platform::Time::kStepSeconds); step > 0; --step) {
            world.Step();
            // World, mixer and listening advance by one step each, so the recording grows exactly
            // as fast as game time, and seconds can be turned into samples.
            platform::Mixer::Step();
            const std::vector<float> more = platform::Mixer::Listen(platform::Time::kStepSeconds);
            mix.insert(mix.end(), more.begin(), more.end());
        }
    }

    // The pitch heard over a stretch that began so long after the last coin was taken.
    double HertzAfterTheLast(double from, double to) const {
        constexpr double kRate = 44100;
        int waves = 0;
        // Counts the places where the signal rises through zero, one to each wave: 176 of them in
        // 0.4 s make 440 Hz. The recording must already reach beyond the end of the stretch.
        for (auto i = takenAt + static_cast<size_t>(from * kRate);
             i < takenAt + static_cast<size_t>(to * kRate); ++i)
            waves += mix[i - 1] < 0 && mix[i] >= 0;
        return waves / (to - from);
    }

    std::vector<float> mix;
    size_t takenAt = 0;
};

TEST_F(CoinSound, EachCoinOfAStreakRingsHigherAndAPauseStartsAgain) {
    Lay(5);
    Record(1);
    // A beep at 1.3 times the pitch lasts 0.77 s; the one before it, 0.4 s earlier, ends after 0.43 s.
    for (int coin = 0; coin < 4; ++coin) {
        Take(coin);
        Record(0.4f);
    }
    Record(0.4f);
    // Between 0.43 and 0.77 s the last beep sounds alone, so the window lies inside that. The
    // pitch sought is 440 * 1.3 = 572 Hz; one wave more or less in 0.3 s shifts the result by
    // about 3 Hz, well within the 10 allowed.
    EXPECT_NEAR(HertzAfterTheLast(0.45, 0.75), 440 * 1.3, 10);

    // With the 0.8 s already recorded, this leaves 1.4 s since the fourth coin, which ends the
    // streak and lets its beep die away.
    Record(0.6f);
    Take(4);
    Record(0.5f);
    EXPECT_NEAR(HertzAfterTheLast(0.1, 0.5), 440, 10);
}

// A thrown slipper that strikes is heard, with the fixture's beep for its sound.
class SlipperSound : public HearingTest {};

TEST_F(SlipperSound, AHitIsHeard) {
    platform::Content::Provide("animations", "test/slipper",
                               "{parameters: {hit: trigger}, clips: {fly: {length: 1}}}");
    Open("- {name: Slipper, Animator: {machine: test/slipper}, Projectile: {myAnimator: ., hitSound: beep}}");
    // Listens before the strike as well, so that the beep heard afterwards can be put down to the
    // strike alone.
    EXPECT_LT(Listen(0.4f).loudness, kAudible) << "it flies silently";
    At<zarvo::Projectile>("Slipper").DoInteract();
    const Heard hit = Listen(0.4f);
    EXPECT_GT(hit.loudness, kAudible);
    EXPECT_NEAR(hit.hertz, 440, 10);
}

// The widest phone has the most road behind the rider for her to fall back over.
class WideStreet : public RunTest {
protected:
    WideStreet() : RunTest(2520, 1080) {}
};

TEST_F(WideStreet, AThrowerFrightenedAtTheHornsReachStillThrows) {
    StartRun();
    Put<NPCThrower>("Woman", 3.9f);
    // The danger marker is what shows that she has gone on to attack rather than fallen out of the
    // scene.
    Play("tap HornButton\nuntil shown DangerIndicator/Marker within 4");
}

TEST_F(Street, TheSignCountsDownEveryKilometre) {
    StartRun();
    auto& sign = NodeAt("DistanceSign").Require<RoadTablet>();
    sign.Activate(8, 1300, "Karaj");
    Play("expect text DistanceSign \"1 کیلومتر\"");            // 1 kilometre
    Play("wait 4\nexpect text DistanceSign \"چیزی نمونده\"");  // nearly there
    // The rider has passed a few seconds, but the sign stays where it was placed. Setting him at
    // 1020 puts it 12 m behind him, and it must be hidden within a second.
    EXPECT_EQ(sign.GetNode().X(), 1008);
    Hero().GetNode().SetX(1020);
    Play("until hidden DistanceSign within 1");
}

TEST_F(Street, ThePadFindsALaneOnAStreetThatIsAllPavement) {
    StartRun();
    // With no street lane left, a pad that insisted on one would never be sent.
    for (LaneSpecification& lane : Road().lanes) lane.isStreetLane = false;
    Hero().Rush(2000, 10);
    Road().SetEnabled(true);
    Play("until shown StuntPad within 10");
}

// The marks run along the stretch he braked over, and only there.
TEST_F(Street, SkidMarksAppearOnlyWhereTheBikeHasSkidded) {
    StartRun();
    const auto marks = [] {
        std::vector<float> xs;
        // Marks that are not shown are left out, and the rest are sorted, as the order of the
        // children need not be their order along the road.
        for (const auto& mark : NodeAt("WheelTracks").Children())
            if (mark->IsShown()) xs.push_back(mark->X());
        std::ranges::sort(xs);
        return xs;
    };
    EXPECT_THAT(marks(), testing::IsEmpty());
    const float from = Hero().X();
    Play("press Controls/BrakeButton\nwait 1\nrelease");
    const float to = Hero().X();
    const std::vector<float> xs = marks();
    ASSERT_THAT(xs, testing::Not(testing::IsEmpty()));
    // The trail must span more than half the distance covered while braking; marks all laid at one
    // spot would span next to nothing.
    EXPECT_GT(xs.back() - xs.front(), (to - from) / 2) << "a trail, not a heap of marks where he stopped";
    EXPECT_GT(xs.front(), from - 1);
}

TEST_F(Street, ALongRideMakesNoNodes) {
    StartRun();
    const auto countNodes = [] {
        int count = 0;
        platform::World::Current().Root().ForEach([&count](platform::Node&) { ++count; });
        return count;
    };
    Road().SetEnabled(true);
    // Counted once the street is enabled but before the long ride, so whatever is sent on the way
    // has to reuse nodes that exist already.
    const int before = countNodes();
    Hero().Rush(3000, 50);
    Play("wait 45");
    EXPECT_LE(countNodes(), before);
    for (const std::string layer : {"Ground", "Fronts", "Houses", "Mountains", "Foreground"}) {
        float foremost = 0;
        for (const auto& piece : NodeAt("Scenery/" + layer).Children())
            foremost = std::max(foremost, piece->X());
        // After the ride the foremost piece of each layer still lies beyond the right edge, so the
        // same pieces must have been moved along with the view; otherwise the scenery would have
        // run out.
        EXPECT_GT(foremost, Road().View().Right()) << layer;
    }
}

}  // namespace
