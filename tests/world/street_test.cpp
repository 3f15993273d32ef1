#include "support/run_test.h"
#include "world/people/npc_chaser.h"
#include "world/people/npc_thrower.h"
#include "world/pickups/coin.h"
#include "world/streets/road_tablet.h"
#include "world/traffic/car.h"

namespace {

using namespace zarvo;
using Street = RunTest;

TEST_F(Street, ContactSpansIncludeTheirEnds) {
    StartRun();
    Obstacle& barrier = Put("Barrier", 0);
    barrier.leftX = -1;
    barrier.rightX = 1;
    barrier.Activate(10, 3);
    const struct {
        int lane;
        float startX, endX;
        size_t found;
    } kCases[] = {{3, 11, 12, 1},      {3, 11.1f, 12, 0}, {3, 8, 9, 1},
                  {3, 9.5f, 10.5f, 1}, {3, 0, 20, 1},     {2, 0, 20, 0}};
    for (const auto& [lane, startX, endX, found] : kCases) {
        EXPECT_EQ(Road().GetObstaclesInTheWay(lane, startX, endX).size(), found) << startX << " to " << endX;
    }

    barrier.collidingType = ObstacleCollidingType::BetweenLanes;
    barrier.Activate(10, 2);
    EXPECT_TRUE(Road().GetObstaclesInTheWay(2, 0, 20).empty());
    EXPECT_EQ(Road().GetObstaclesBetweenLanes(3, 2, 0, 20).size(), 1u);
    EXPECT_TRUE(Road().GetObstaclesBetweenLanes(1, 2, 0, 20).empty());
    EXPECT_EQ(Put("CharityBox", 9, 3).Lane(), 0) << "it stands only on the pavement";
}

TEST_F(Street, ACoinPaysOnceAndReturnsToItsPool) {
    StartRun();
    const int before = Coins();
    Coin& coin = *Gameplay::Instance->coinsPools[0]->GetFreeItem();
    coin.Activate(Hero().EndX() + 1, Hero().Lane());
    Play("wait 0.6");
    EXPECT_EQ(Coins(), before + coin.value);
    EXPECT_FALSE(coin.IsActive());
}

TEST_F(Street, ACarSwervesWhereItCanAndElseWaits) {
    StartRun();
    Hero().isMoving = false;
    const Car& car = Put<Car>("Car 1", 4, 1);
    const Obstacle& barrier = Put("Barrier", 12, 1);
    Obstacle& bin = Put("Bin", 11, 2);
    Play("wait 4");
    EXPECT_EQ(car.State(), CarState::Stopped) << "the pavement is no way round";
    EXPECT_LT(car.X() + car.RightX(), barrier.X() + barrier.LeftX());

    bin.Deactivate();
    Put<Car>("Car 1", 4, 1);
    Play("wait 4");
    EXPECT_EQ(car.Lane(), 2);
}

TEST_F(Street, TheHornClearsTheLane) {
    StartRun();
    const Car& car = Put<Car>("Car 1", 9);
    Play("tap HornButton\nwait 3");
    EXPECT_NE(car.Lane(), Hero().Lane());
    EXPECT_TRUE(Hero().IsAlive());
}

TEST_F(Street, ACarThatWasHiddenWhileBrakingDrivesAgain) {
    StartRun();
    Hero().isMoving = false;
    Car& car = Put<Car>("Car 1", 2, 1);
    car.Brake(1, 0.5f);
    car.Deactivate();
    Put<Car>("Car 1", 2, 1);
    Play("wait 1");
    const float x = car.X();
    Play("wait 1");
    EXPECT_GT(car.X(), x + 1);
}

TEST_F(Street, ACarThatIsRunIntoStaysInItsLane) {
    StartRun();
    const Car& car = Put<Car>("Car 1", 4);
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
    frighten();
    EXPECT_EQ(dog.State(), NPCChaserState::Chasing);
    Play("wait 2");
    EXPECT_GT(slipper.X(), woman.X() + 2 * Hero().normalSpeed) << "it is not thrown anew";
}

TEST_F(Street, AChaserSparesARiderWhomTheStoryStops) {
    StartRun();
    Put<NPCChaser>("Dog", 0).Scare();
    Play("wait 2");
    Gameplay::Instance->StopTheHero();
    Play("wait 5");
    EXPECT_TRUE(Hero().IsAlive());
}

TEST_F(Street, ADogIsOutrunOnTheBackWheelAndCatchesWhoeverDawdles) {
    StartRun();
    const NPCChaser& dog = Put<NPCChaser>("Dog", 5);
    Play("press WheelieButton\nuntil shown DangerIndicator/Marker");
    Play("until hidden Dog\nrelease");
    EXPECT_TRUE(Hero().IsAlive());

    Put<NPCChaser>("Dog", 5, 0);
    Play("until hidden Dog within 4");  // back to an ordinary stray, who is left behind

    Put<NPCChaser>("Dog", 3);
    Play("tap HornButton\nswipe down");
    const double start = player.Seconds();
    ASSERT_TRUE(player.WaitUntil(
        [&] { return dog.State() == NPCChaserState::Chasing && Hero().X() - dog.X() < 3; }, 15));
    Play("until log \"crashed into null\" within 3");
    EXPECT_GT(player.Seconds() - start, 4) << "there must be time to flee";
}

TEST_F(Street, ASlipperHitsOnlyInItsLane) {
    StartRun();
    Put<NPCThrower>("Woman", 3);
    Play("tap HornButton\nuntil shown Projectile within 3\nswipe up\nwait 0.5");
    Play("until hidden Projectile");
    EXPECT_TRUE(Hero().IsAlive());

    Put<NPCThrower>("Woman", 3);
    Play("tap HornButton\nuntil log \"crashed into Projectile\" within 8");
}

// The widest phone has the most road behind the rider for her to fall back over.
class WideStreet : public RunTest {
protected:
    WideStreet() : RunTest(2520, 1080) {}
};

TEST_F(WideStreet, AThrowerFrightenedAtTheHornsReachStillThrows) {
    StartRun();
    Put<NPCThrower>("Woman", 3.9f);
    Play("tap HornButton\nuntil shown DangerIndicator/Marker within 4");
}

TEST_F(Street, TheSignCountsDownEveryKilometre) {
    StartRun();
    auto& sign = NodeAt("DistanceSign").Require<RoadTablet>();
    sign.Activate(8, 1300, "Karaj");
    Play("expect text DistanceSign \"1 کیلومتر\"");            // 1 kilometre
    Play("wait 4\nexpect text DistanceSign \"چیزی نمونده\"");  // nearly there
    EXPECT_EQ(sign.GetNode().X(), 1008);
    Hero().GetNode().SetX(1020);
    Play("until hidden DistanceSign within 1");
}

TEST_F(Street, ThePadFindsALaneOnAStreetThatIsAllPavement) {
    StartRun();
    for (LaneSpecification& lane : Road().lanes) lane.isStreetLane = false;
    Hero().Rush(2000, 10);
    Road().SetEnabled(true);
    Play("until shown StuntPad within 10");
}

TEST_F(Street, ALongRideMakesNoNodes) {
    StartRun();
    const auto countNodes = [] {
        int count = 0;
        platform::World::Current().Root().ForEach([&count](platform::Node&) { ++count; });
        return count;
    };
    Road().SetEnabled(true);
    const int before = countNodes();
    Hero().Rush(3000, 50);
    Play("wait 45");
    EXPECT_LE(countNodes(), before);
    for (const std::string layer : {"Ground", "Fronts", "Houses", "Mountains", "Foreground"}) {
        float foremost = 0;
        for (const auto& piece : NodeAt("Scenery/" + layer).Children())
            foremost = std::max(foremost, piece->X());
        EXPECT_GT(foremost, Road().View().Right()) << layer;
    }
}

}  // namespace
