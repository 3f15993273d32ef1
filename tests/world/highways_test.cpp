#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "platform/app.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "ride/hud/hud.h"
#include "ride/riders/hero_controller.h"
#include "ride/riders/normal_hero_controller.h"
#include "ride/runs/gameplay.h"
#include "shell/game_controller.h"
#include "shell/scenes/scene.h"
#include "storyrun/line/story_line.h"
#include "support/game_test.h"
#include "world/cities/guard_rail.h"
#include "world/cities/tunnel.h"
#include "world/environment.h"
#include "world/obstacle.h"
#include "world/pickups/coin.h"
#include "world/pickups/move_place.h"
#include "world/traffic/car.h"

namespace {

using namespace zarvo;

class HighwaysTest : public GameTest {
protected:
    // Nothing can hit this rider.
    void RideInto(Environments place, float metresOfEarlierLegs = 0) {
        if (!GameController::Instance) {
            Boot("store TUV-story_main-story 999.0\ninclude shared/knows-balance.play");
            Play("until tappable NormalButton");
        }
        GameController& game = *GameController::Instance;
        game.gameSession.StartCount();
        game.gameSession.SetDistance(metresOfEarlierLegs);
        game.KeepRoundOpen();
        Scene::LoadGameplay(place, GameplayTypes::Normal);
        Play("tap PlainStartButton\nuntil shown Controls");
        platform::Schema::Fill(Hero(), platform::Value::Parse("isInvincibleCheat: true", "test"), {});
    }

    void RideTo(float x) {
        while (Hero().X() < x) player.Step();
    }

    // How many pieces of the next frame show the node's picture.
    static int TimesDrawn(const platform::Node& node) {
        platform::DrawList list;
        list.Collect();
        const platform::PictureInfo* picture = &node.Require<platform::Sprite>().GetPicture().Info();
        int times = 0;
        for (size_t i = 0; i < list.Size(); ++i) times += list[i].picture == picture;
        return times;
    }

    // Clears the road of traffic, and hands over the whole pool.
    static std::vector<Car*> PutAwayEveryCar() {
        std::vector<Car*> cars;
        for (const auto& car : Road().GetNode().GetAllInChildren<Car>()) {
            if (car->IsActive()) car->Deactivate();
            cars.push_back(&*car);
        }
        return cars;
    }

    static HeroController& Hero() { return *Gameplay::CurrentHero(); }
    static Environment& Road() { return *Environment::Instance; }
};

TEST_F(HighwaysTest, ARailEndsAtItsLengthAndFencesOffTheOncomingLanes) {
    RideInto(Environments::Autobaan);
    NodeAt("GuardRail").Require<GuardRail>().Activate(100, 2, 20);
    EXPECT_NEAR(NodeAt("GuardRail/Loop6").LocalPosition().x, 17.82f, 0.001f);
    EXPECT_EQ(NodeAt("GuardRail/Loop6").LocalPosition().y, NodeAt("GuardRail/Loop1").LocalPosition().y)
        << "it runs level";
    EXPECT_FALSE(NodeAt("GuardRail/Loop7").IsShown());
    EXPECT_NEAR(NodeAt("GuardRail/EndCap").LocalPosition().x, 20.14f, 0.001f);
    // It fences off the whole of its length, from its first cap to its last.
    const struct {
        float startX, endX;
        bool isFenced;
    } kSpans[] = {
        {98, 99.9f, false}, {99, 100.1f, true}, {110, 112, true}, {119.9f, 121, true}, {120.1f, 123, false}};
    for (const auto& [startX, endX, isFenced] : kSpans) {
        EXPECT_EQ(Road().GetObstaclesBetweenLanes(3, 2, startX, endX).size(), isFenced ? 1u : 0u) << startX;
    }
}

TEST_F(HighwaysTest, AContinuedLegKeepsItsFirstRailAndTrafficKeepsToItsSide) {
    RideInto(Environments::Autobaan, 3000);
    int oncoming = 0;
    for (float x = 10; x < 280; x += 5) {
        RideTo(x);
        for (const auto& car : Road().GetNode().GetAllInChildren<Car>()) {
            if (!car->IsActive()) continue;
            const bool facesLeft = car->GetNode().LocalScale().x < 0;
            ASSERT_EQ(facesLeft, car->Lane() <= 2);
            oncoming += facesLeft;
        }
    }
    EXPECT_GT(oncoming, 0);
    EXPECT_EQ(NodeAt("GuardRail").X(), -10);
    EXPECT_TRUE(NodeAt("GuardRail/EndCap").IsShown());
    // It stands between the two carriageways, and nowhere else.
    EXPECT_EQ(Road().GetObstaclesBetweenLanes(3, 2, 50, 51).size(), 1u);
    EXPECT_EQ(Road().GetObstaclesBetweenLanes(4, 3, 50, 51).size(), 0u);
}

// Cars stay off what a city's lanes call pavement, where the side-walk quests count, and drive the way each
// lane runs.
TEST_F(HighwaysTest, InEveryCityTrafficKeepsToItsSideOfTheCarriagewayAndClearOfTheCarAhead) {
    for (const Environments city : {Environments::Tehran, Environments::Autobaan, Environments::JadeShomaal,
                                    Environments::Raamsar, Environments::Isfahan, Environments::Japan}) {
        RideInto(city);
        constexpr int kRushMetres = 600;
        dynamic_cast<NormalHeroController&>(Hero()).Rush(kRushMetres, 20);
        int carsSeen = 0;
        for (float x = 5; x < kRushMetres - 100; x += 5) {
            RideTo(x);
            std::map<int, std::vector<const Car*>> byLane;
            for (const auto& car : Road().GetNode().GetAllInChildren<Car>()) {
                if (!car->IsActive()) continue;
                const LaneSpecification& lane = Road().lanes.at(car->Lane());
                const std::string where = Road().GetNode().Name() + " lane " + std::to_string(car->Lane());
                ASSERT_TRUE(lane.isStreetLane) << where;
                ASSERT_EQ(car->GetNode().LocalScale().x < 0, lane.isReverseLane) << where;
                if (car->State() != CarState::ChangingLane) byLane[car->Lane()].push_back(&*car);
                ++carsSeen;
            }
            // No car is sent into one that is already in its lane.
            for (auto& [lane, cars] : byLane) {
                std::ranges::sort(cars, {}, &Car::X);
                for (size_t i = 1; i < cars.size(); ++i) {
                    ASSERT_GT(cars[i]->X() + cars[i]->LeftX(), cars[i - 1]->X() + cars[i - 1]->RightX())
                        << Road().GetNode().Name() << " lane " << lane << " at " << cars[i]->X();
                }
            }
        }
        EXPECT_GT(carsSeen, 0) << Road().GetNode().Name();
    }
}

// Pads come every few metres here, so a long ride lays hundreds of them among what the street has sent.
TEST_F(HighwaysTest, InEveryCityNoPadIsLaidOverAnObstacle) {
    for (const Environments city : {Environments::Tehran, Environments::Autobaan, Environments::JadeShomaal,
                                    Environments::Raamsar, Environments::Isfahan, Environments::Japan}) {
        RideInto(city);
        platform::Schema::Fill(Road(), platform::Value::Parse("{moveDistance: 8, moveChance: 1}", "test"),
                               {});
        constexpr int kRushMetres = 4000;
        dynamic_cast<NormalHeroController&>(Hero()).Rush(kRushMetres, 80);
        const auto& pad = NodeAt("StuntPad").Require<MovePlace>();
        int padsLaid = 0;
        float padX = 0;
        while (Hero().X() < kRushMetres - 100) {
            player.Step();
            if (!pad.IsActive()) continue;
            padsLaid += pad.X() != std::exchange(padX, pad.X());
            for (const auto& obstacle : Road().GetNode().GetAllInChildren<Obstacle>()) {
                if (!obstacle->IsActive() || obstacle->collidingType != ObstacleCollidingType::Collider ||
                    dynamic_cast<const Car*>(&*obstacle))
                    continue;
                ASSERT_FALSE(pad.IsInContactArea(obstacle->Lane(), obstacle->X() + obstacle->LeftX(),
                                                 obstacle->X() + obstacle->RightX()))
                    << Road().GetNode().Name() << ": " << obstacle->GetNode().Name() << " on the pad in lane "
                    << pad.Lane() << " at " << pad.X();
            }
        }
        EXPECT_GT(padsLaid, 100) << Road().GetNode().Name();
    }
}

// A rail longer than its pieces reach is laid on ahead of the rider, piece after piece, with no gap in view.
TEST_F(HighwaysTest, ALongRailRunsUnbrokenThroughTheView) {
    RideInto(Environments::Autobaan);
    const float start = Hero().X() + 10, length = 150;
    auto& rail = NodeAt("GuardRail").Require<GuardRail>();
    rail.Activate(start, 2, length);
    dynamic_cast<NormalHeroController&>(Hero()).Rush(200, 20);
    for (float x = Hero().X(); x < start + length; x += 2) {
        RideTo(x);
        std::vector<float> pieces;
        for (const auto& piece : rail.GetNode().Children()) {
            if (piece->IsShown() && piece->Name().starts_with("Loop")) pieces.push_back(piece->X());
        }
        std::ranges::sort(pieces);
        const float from = std::max(Road().View().Left(), start + 5.22f);
        const float to = std::min(Road().View().Right(), start + length - 2.52f);
        float covered = from;
        for (const float piece : pieces) {
            if (piece > to) break;
            if (piece + 2.52f < covered) continue;
            ASSERT_LE(piece, covered + 0.01f) << "a gap at " << covered << ", in view at " << x;
            covered = piece + 2.52f;
        }
        EXPECT_GE(covered, to - 0.01f) << "in view at " << x;
    }
}

// The motorway's lanes each add their own speed to that of the cars in them.
TEST_F(HighwaysTest, EachMotorwayLaneSpeedsItsCarsUpByItsOwnExtra) {
    RideInto(Environments::Autobaan);
    const std::vector<Car*> cars = PutAwayEveryCar();
    Car& car = *cars.front();
    // The same draw of the car's own speed in each lane.
    const auto paceIn = [&](int lane) {
        platform::Random::Seed(7);
        car.Activate(Hero().EndX() + 40, lane);
        player.Step();
        const float before = car.X();
        player.Step();
        const float pace = (car.X() - before) / platform::Time::Delta();
        car.Deactivate();
        return pace;
    };
    const float fastest = paceIn(3), slowest = paceIn(5);
    EXPECT_NEAR(fastest - slowest, Road().lanes.at(3).extraSpeed - Road().lanes.at(5).extraSpeed, 0.01f);
}

// On a continued leg, whose distance goes on from the legs before, the first rail or tunnel comes only after
// the leg's opening stretch, and each later one only after a free stretch beyond the end of the last. Each is
// built out of sight.
TEST_F(HighwaysTest, RailsAndTunnelsAreBuiltOutOfSightAndFarApart) {
    const struct {
        Environments city;
        float openingMetres, freeMetres;
    } kCases[] = {{Environments::Autobaan, 300, 200}, {Environments::JadeShomaal, 200, 300}};
    for (const auto& [city, openingMetres, freeMetres] : kCases) {
        RideInto(city, 3000);
        SCOPED_TRACE(Road().GetNode().Name());
        const GuardRail& rail = NodeAt("GuardRail").Require<GuardRail>();
        const auto tunnels = platform::World::Current().Root().GetAllInChildren<Tunnel>();
        const Tunnel* tunnel = tunnels.empty() ? nullptr : tunnels.front().Get();
        // Where each stands, if it is shown, and where it ends; a tunnel ends at its way out.
        const auto railPlace = [&] { return rail.IsActive() ? std::optional(rail.X()) : std::nullopt; };
        const auto tunnelPlace = [&] {
            return tunnel && tunnel->IsActive() ? std::optional(tunnel->GetNode().X()) : std::nullopt;
        };
        const auto railEnd = [&] { return rail.X() + rail.RightX(); };
        const auto tunnelEnd = [&] { return NodeAt("Tunnel/Exit").X(); };

        std::optional<float> railX = railPlace();
        std::optional<float> tunnelX = tunnelPlace();
        std::function<float()> lastEnd;
        int railsBuilt = 0;
        int tunnelsBuilt = 0;
        constexpr float kRideMetres = 10000;
        dynamic_cast<NormalHeroController&>(Hero()).Rush(kRideMetres, kRideMetres / 50);
        while (Hero().X() < kRideMetres - 100) {
            const float endBefore = lastEnd ? lastEnd() : 0;
            player.Step();
            const auto check = [&](float start, int& count) {
                ++count;
                const std::string where = platform::Format("built at {}", Hero().X());
                EXPECT_GT(start, Road().View().Right()) << where;
                if (lastEnd) {
                    EXPECT_GE(start, endBefore + freeMetres) << where;
                } else {
                    EXPECT_GE(Hero().X(), openingMetres - 10) << where;
                }
            };
            if (railPlace() && railPlace() != railX) {
                check(rail.X(), railsBuilt);
                lastEnd = railEnd;
            }
            if (tunnelPlace() && tunnelPlace() != tunnelX) {
                check(tunnel->GetNode().X(), tunnelsBuilt);
                lastEnd = tunnelEnd;
            }
            railX = railPlace();
            tunnelX = tunnelPlace();
        }
        EXPECT_GE(railsBuilt, 2);
        EXPECT_GE(tunnelsBuilt, tunnel ? 2 : 0);
    }
}

TEST_F(HighwaysTest, ThePetrolStationNeverLandsInView) {
    RideInto(Environments::Autobaan);
    platform::Node& station = NodeAt("PetrolStation");
    constexpr float kFarBehindX = -1000;  // farther than any jump takes it
    station.SetX(kFarBehindX);
    ASSERT_TRUE(player.WaitUntil([&] { return station.X() != kFarBehindX; }, 120));
    EXPECT_GT(station.X(), Road().View().Right());
}

TEST_F(HighwaysTest, ATunnelClosesTheShouldersUntilItIsBehindTheViewAndEndsInItsWayOut) {
    RideInto(Environments::JadeShomaal);
    auto& tunnel = NodeAt("Tunnel").Require<Tunnel>();
    platform::Node& wayOut = NodeAt("Tunnel/Exit");
    tunnel.Activate(60, 60);
    EXPECT_FALSE(wayOut.IsShown()) << "it is longer than its pieces";
    for (int piece = 1; piece <= 19; ++piece) {
        EXPECT_EQ(NodeAt(platform::Format("Tunnel/Loop{}", piece)).LocalPosition().y, 0) << "it lies level";
    }
    EXPECT_FALSE(Road().CanChangeLaneTo(0, 70, 72));
    EXPECT_TRUE(Road().CanChangeLaneTo(2, 70, 72));
    EXPECT_TRUE(Road().CanChangeLaneTo(3, 121, 123));
    EXPECT_EQ(Road().GetObstaclesInTheWay(3, 100, 102).size(), 1u);

    // Nothing is drawn behind the far wall, but the road shows through the tunnel's floor; before its mouth
    // the sky still shows.
    const platform::Node& sky = NodeAt("Scenery/Sky/Gradient");
    while (Road().View().Right() < 70) player.Step();
    ASSERT_LT(Road().View().Left(), 55);
    EXPECT_EQ(TimesDrawn(sky), 1);
    RideTo(90);
    EXPECT_EQ(TimesDrawn(sky), 0);
    EXPECT_GT(TimesDrawn(NodeAt("Scenery/Road/Tile1")), 0);

    RideTo(122);
    EXPECT_TRUE(tunnel.IsActive());
    EXPECT_TRUE(wayOut.IsShown());
    EXPECT_NEAR(wayOut.X(), 60 + 2 + 28 * 2.1f, 0.01f);  // where the last of its pieces ends
    // Its far side just behind the last piece's wall, its near side before the nearest lane.
    const float nextPieceDepth = 5 + 28 * 0.01f;
    EXPECT_NEAR(wayOut.LocalPosition().z, nextPieceDepth + 7.19f, 0.001f);
    EXPECT_NEAR(NodeAt("Tunnel/ExitNear").LocalPosition().z, nextPieceDepth - 9.81f, 0.001f);
    RideTo(135);
    EXPECT_FALSE(tunnel.IsActive());
    EXPECT_TRUE(Road().GetObstaclesInTheWay(3, 100, 102).empty());
    EXPECT_EQ(TimesDrawn(sky), 1);
}

// Only what the tunnel covers is left out of the layers behind it: the frame is as it would be with them
// drawn whole, at its mouth, where a hillside rises above the way in, and at its way out.
TEST_F(HighwaysTest, TheSceneryBehindATunnelIsLeftUndrawnOnlyWhereTheTunnelCoversIt) {
    RideInto(Environments::JadeShomaal);
    auto& tunnel = NodeAt("Tunnel").Require<Tunnel>();
    tunnel.Activate(60, 60);
    const auto layers = platform::World::Current().Root().GetAllInChildren<HiddenByTunnel>();
    ASSERT_FALSE(layers.empty());
    const auto setHidden = [&](bool isHidden) {
        for (const auto& layer : layers) layer->SetEnabled(isHidden);
    };
    // The mouth enters the view, then passes its middle; the way out comes into the view, then its middle.
    for (const float viewRight : {64.f, 72.f, 125.f, 135.f}) {
        while (Road().View().Right() < viewRight) player.Step();
        ASSERT_TRUE(tunnel.IsActive());
        const platform::Bitmap cut = player.GetApp().Screenshot();
        setHidden(false);
        const platform::Bitmap whole = player.GetApp().Screenshot();
        setHidden(true);
        ASSERT_TRUE(cut.pixels == whole.pixels) << "with the view's right at " << viewRight;
    }
}

TEST_F(HighwaysTest, EachModelHasItsShareOfTheCarPool) {
    RideInto(Environments::Japan);
    std::map<CarType, int> models;
    for (const auto& car : Road().GetNode().GetAllInChildren<Car>()) ++models[car->carType];
    EXPECT_THAT(models, testing::ElementsAre(testing::Pair(testing::_, 3), testing::Pair(testing::_, 3),
                                             testing::Pair(testing::_, 3)));
}

TEST_F(HighwaysTest, EveryCarOfTheMotorwaysPoolTakesItsTurn) {
    RideInto(Environments::Autobaan);
    constexpr int kRushMetres = 1500;
    dynamic_cast<NormalHeroController&>(Hero()).Rush(kRushMetres, 20);
    const auto pool = Road().GetNode().GetAllInChildren<Car>();
    std::set<const Car*> sent;
    for (float x = 5; x < kRushMetres - 100; x += 5) {
        RideTo(x);
        for (const auto& car : pool) {
            if (car->IsActive()) sent.insert(car.Get());
        }
    }
    EXPECT_EQ(sent.size(), pool.size());
}

TEST_F(HighwaysTest, WhileATunnelStandsOnlyCarsAndCoinsAreSentAndNoCoinInItsWalls) {
    RideInto(Environments::JadeShomaal);
    platform::Schema::Fill(
        Road(),
        platform::Value::Parse("{obstaclesDistance: 3, peopleDistance: 3, moveDistance: 3, "
                               "moveChance: 1, carsDistance: 3, coinsDistance: 3}",
                               "test"),
        {});
    auto& tunnel = NodeAt("Tunnel").Require<Tunnel>();
    tunnel.Activate(60, 60);
    const auto shownUnder = [](const std::string& parent) {
        int shown = 0;
        for (const auto& child : NodeAt(parent).Children()) shown += child->IsShown();
        return shown;
    };
    const auto hideAll = [](const std::string& parent) {
        for (const auto& object : NodeAt(parent).GetAllInChildren<EnvironmentObject>()) object->Deactivate();
    };
    hideAll("Obstacles");
    hideAll("People");
    hideAll("StuntPad");
    int coins = 0;
    while (tunnel.IsActive()) {
        player.Step();
        ASSERT_EQ(shownUnder("Obstacles") + shownUnder("People"), 0) << "at " << Hero().X();
        ASSERT_FALSE(NodeAt("StuntPad").IsShown()) << "at " << Hero().X();
        for (const auto& coin : platform::World::Current().Root().GetAllInChildren<Coin>()) {
            if (!coin->IsActive()) continue;
            ++coins;
            const bool inTheWall = coin->Lane() != 1 && coin->Lane() != 2;
            ASSERT_FALSE(inTheWall && tunnel.IsInContactArea(coin->X(), coin->X()))
                << "lane " << coin->Lane();
        }
    }
    EXPECT_GT(coins, 0);
    EXPECT_GT(shownUnder("Cars"), 0);
    Play("wait 1");
    EXPECT_GT(shownUnder("Obstacles"), 0) << "once it is gone, everything comes again";
    EXPECT_GT(shownUnder("People"), 0);
    // A draw that finds an obstacle on the pad's spot lays no pad that time.
    EXPECT_TRUE(player.WaitUntil([] { return NodeAt("StuntPad").IsShown(); }, 5));
}

// The motorway opens in traffic: a car stands ready in each of its opening lanes, on either carriageway.
TEST_F(HighwaysTest, TheMotorwayOpensWithACarInEachOfItsOpeningLanes) {
    RideInto(Environments::Autobaan);
    std::set<int> lanes;
    for (const auto& car : Road().GetNode().GetAllInChildren<Car>())
        if (car->IsActive()) lanes.insert(car->Lane());
    for (const int lane : {1, 3, 5}) EXPECT_TRUE(lanes.contains(lane)) << lane;
}

// The street puts up the sign for a change of city ahead only in a goal that counts metres.
TEST_F(HighwaysTest, TheRoadSignStandsOnlyInAGoalThatCountsMetres) {
    const std::string change =
        "triggers: [{percent: 0.5, actions: [{type: EnvironmentChange, environment: Raamsar, "
        "destinationName: R}]}]";
    for (const auto& [goal, isSigned] :
         {std::pair{"amount: 2000", true}, {"type: Rounds, amount: 3", false}}) {
        SCOPED_TRACE(goal);
        RideInto(Environments::Tehran);
        StoryLine& story = *GameController::Instance->currentStory;
        platform::Schema::Fill(
            story, platform::Value::Parse(platform::Format("story: [{{{}, {}}}]", goal, change), "test"), {});
        story.SetAndSave(0, 0);
        RideInto(Environments::Tehran);
        EXPECT_EQ(NodeAt("DistanceSign").IsShown(), isSigned);
    }
}

// On the oncoming side too, a car blocked ahead swerves into the rider's lane only while he is far enough off
// to see it coming: there he rides at it head on.
TEST_F(HighwaysTest, AnOncomingCarCutsInOnlyWellAheadOfTheRider) {
    RideInto(Environments::Autobaan);
    const std::vector<Car*> cars = PutAwayEveryCar();
    Hero().SetDefaultLane(1);
    player.Step();
    ASSERT_EQ(Hero().Lane(), 1);
    // Between them he and the car close at over 13 m/s, and the car's swerve takes a second.
    for (const auto& [gap, swerves] : {std::pair{11.5f, false}, {20.0f, true}}) {
        SCOPED_TRACE(gap);
        Car& car = *cars[0];
        Car& stopped = *cars[1];
        platform::Random::Seed(7);
        car.Activate(0, 0);
        car.Mirror();
        ASSERT_TRUE(car.IsGoingReverse());
        // The gap is from his front wheel to the car's nearer end.
        car.GetNode().SetX(Hero().EndX() + gap + std::max(-car.LeftX(), -car.RightX()));
        stopped.Activate(0, 0);
        stopped.Mirror();
        stopped.GetNode().SetX(car.X() - 5);
        stopped.Brake(1, 0);
        Play("wait 0.4");
        EXPECT_EQ(car.Lane(), swerves ? 1 : 0);
        car.Deactivate();
        stopped.Deactivate();
        Play("wait 1");
    }
}

}  // namespace
