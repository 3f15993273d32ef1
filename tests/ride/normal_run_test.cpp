/*
 * Rides ordinary runs and checks how the rider, HUD, camera, passengers, voices and story act on
 * each other. StartRun brings a test into a ride, Put sets an obstacle, a person or a stunt pad at
 * a distance from the rider's front, and Play feeds in the player's input; the tests then read the
 * live objects through Hero, Road and NodeAt. The courier and his passengers speak through the one
 * source Voices, so tests of speech first wait for silence. Tests that need several runs go
 * through "restart" before they call StartRun again.
 */
#include <cmath>
#include <functional>

#include "economy/quests/quest_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "ride/bikes/bike_rider.h"
#include "ride/bikes/siren_alarm_bike.h"
#include "ride/camera/camera_manager.h"
#include "ride/hud/gameplay_ui.h"
#include "ride/indicators/danger_indicator.h"
#include "ride/passengers/animated_companion.h"
#include "ride/passengers/companion.h"
#include "ride/riders/hero_lane_manager.h"
#include "ride/riders/near_miss_effect.h"
#include "ride/stunts/move_balance_panel.h"
#include "ride/voices/dialogue_engine.h"
#include "ride/voices/starting_dialogue.h"
#include "ride/voices/voice_lines.h"
#include "ride/windows/map_indicator_panel.h"
#include "shell/game_controller.h"
#include "shell/players/nick_name_settings.h"
#include "storyrun/line/story_line.h"
#include "storyrun/line/story_panel.h"
#include "support/run_test.h"
#include "world/people/npc_chaser.h"
#include "world/people/npc_hitchhiker.h"
#include "world/people/npc_passer_by.h"
#include "world/people/npc_type.h"
#include "world/pickups/move_place.h"
#include "world/scenery/background_layer.h"
#include "world/traffic/car.h"

namespace {

using namespace zarvo;
class NormalRun : public RunTest {
protected:
    static const platform::AudioSource& Voices() { return NodeAt("Voices").Require<platform::AudioSource>(); }
    static platform::AudioClip Line(const std::string& name) {
        return platform::AudioClip::Find("voice/courier/" + name);
    }
    // Gives the current line up to 20 s to end, so that the next one heard belongs to the test. A
    // failed ASSERT leaves this helper only; the calling test goes on.
    void AwaitSilence() {
        ASSERT_TRUE(player.WaitUntil([] { return !Voices().IsPlaying(); }, 20));
    }

    // One of the street's minibuses, of which the courier has his own words.
    static Car* Minibus() {
        // The first car of that type is taken. The result is null when the street has none, so
        // callers check it.
        for (const auto& car : Road().GetNode().GetAllInChildren<Car>())
            if (car->carType == CarType::Minibus) return car.Get();
        return nullptr;
    }

    // Looked up afresh each time, not kept, because the object goes away once its lines are over.
    // Null means that they are done or were not offered.
    static StartingDialogue* OpeningLines() {
        return platform::World::Current().Root().GetInChildren<StartingDialogue>();
    }
};

TEST_F(NormalRun, SwipesAndKeysChangeOneLaneEachAndStopAtTheEdge) {
    StartRun();
    // Neither drag may change the lane: the first is too short for a swerve and the second goes
    // sideways.
    Play("drag 0 20 0.1\ndrag 300 0 0.1");
    EXPECT_EQ(Hero().Lane(), 2);
    Play("drag 0 300 0.3");
    EXPECT_EQ(Hero().Lane(), 1);
    // Three presses from lane 1 would lead to 4, but the lanes end at 3, so the last press changes
    // nothing.
    Play("repeat 3\nkey Down\nend\nwait 0.5");
    EXPECT_EQ(Hero().Lane(), 3);
    EXPECT_FLOAT_EQ(Hero().LaneManager().GetNode().Position().y, Road().lanes[3].y);

    // On the way he squashes and stretches a little about the sizes of the two lanes, and ends at the new
    // one's.
    const platform::Node& body = Hero().LaneManager().GetNode();
    // Only the width is held between the two lane sizes. The height may go past them, up to twice
    // their difference away from the old size.
    const float from = Road().lanes[3].scale, to = Road().lanes[2].scale, reach = 2 * std::abs(to - from);
    Play("key Up");
    for (int step = 0; step < 40; ++step, player.Step()) {
        ASSERT_GE(body.LocalScale().x, std::min(from, to) - 0.001f) << step;
        ASSERT_LE(body.LocalScale().x, std::max(from, to) + 0.001f) << step;
        ASSERT_NEAR(body.LocalScale().y, from, reach) << step;
    }
    EXPECT_EQ(body.LocalScale(), (platform::Vector2{to, to}));
}

TEST_F(NormalRun, TheBrakeRampsRunsOutAndShutsOutTheWheelie) {
    StartRun();
    const auto turns = [] {
        return std::pair(Hero().bike->rearWheelTransform->LocalRotation(),
                         Hero().bike->frontWheelTransform->LocalRotation());
    };
    // Read before SpeedOverAStep, which lets the ride go on by a step, so the wheels must have
    // turned when they are read again.
    const auto stood = turns();
    const float cruising = SpeedOverAStep();
    EXPECT_NE(turns().first, stood.first);
    EXPECT_NE(turns().second, stood.second) << "both wheels turn as he rides";
    Play("press Controls/BrakeButton");
    player.Wait(Hero().BrakeDuration() / 2);
    // Read before the step below is measured: the bike still moves at about half its speed in that
    // step, yet the wheel must not turn.
    const float wheel = Hero().bike->rearWheelTransform->LocalRotation();
    EXPECT_NEAR(SpeedOverAStep(), cruising / 2, 0.5);
    EXPECT_EQ(Hero().bike->rearWheelTransform->LocalRotation(), wheel) << "the wheels lock and skid";
    EXPECT_EQ(Poses(), "brake/brake");
    // Right is the wheelie's key, and during the brake it must do nothing.
    Play("key Right");
    EXPECT_FALSE(Hero().IsDoingWheelie());
    player.Wait(Hero().BrakeDuration() / 2 + 0.1);
    EXPECT_EQ(SpeedOverAStep(), 0);

    // The button is still held here. The brake has run out by itself, and its button rests for a
    // while before it can be tapped again.
    Play("wait 0.6\nexpect not tappable Controls/BrakeButton");
    Play("wait 2.1\nrelease\nexpect tappable Controls/BrakeButton");
    EXPECT_GE(SpeedOverAStep(), cruising - 0.1);
    EXPECT_EQ(Poses(), "ride/ride") << "bike and rider leave the brake together";

    const auto& squeal = NodeAt("BrakeSound").Require<platform::AudioSource>();
    Play("press Controls/BrakeButton\nwait 0.2");
    EXPECT_TRUE(squeal.IsPlaying());
    Play("release\nwait 0.05");
    EXPECT_FALSE(squeal.IsPlaying()) << "the squeal ends with the brake";
}

// Up on his back wheel he cannot brake: he rides on as fast as before, and stays up.
TEST_F(NormalRun, TheBrakeTakesNoHoldInAWheelie) {
    StartRun();
    Play("press Controls/WheelieButton\nwait 0.5");
    ASSERT_TRUE(Hero().IsDoingWheelie());
    const float speed = SpeedOverAStep();
    // The key goes down and up by hand, so that the brake stays asked for while the states are
    // read.
    platform::Input::Send(platform::KeyInput{platform::Key::Left, true});
    player.Wait(Hero().BrakeDuration() / 2);
    EXPECT_FALSE(Hero().IsBraking());
    EXPECT_TRUE(Hero().IsDoingWheelie());
    // Only a loss of speed is ruled out, since a wheelie may well make him faster.
    EXPECT_GE(SpeedOverAStep(), speed - 0.1f);
    platform::Input::Send(platform::KeyInput{platform::Key::Left, false});
    Play("release");
}

TEST_F(NormalRun, TheEngineHumsHigherTheFasterHeRidesAndFallsSilentInACrash) {
    StartRun();
    const auto& engine = NodeAt("Hero/Engine").Require<platform::AudioSource>();
    Play("wait 1");
    EXPECT_TRUE(engine.IsPlaying());
    const float riding = engine.Pitch();
    Hero().isMoving = false;
    Play("wait 1");
    EXPECT_TRUE(engine.IsPlaying()) << "it idles";
    EXPECT_LT(engine.Pitch(), riding);
    Hero().Crash(nullptr);
    // A single step must do: the engine is cut off in a crash and does not fade out.
    player.Step();
    EXPECT_FALSE(engine.IsPlaying());
}

TEST_F(NormalRun, SwervingOntoSomeoneFrightensHim) {
    StartRun();
    Hero().isMoving = false;
    // The man stands one lane over and slightly behind the bike's front, so that it is the swerve
    // which brings the two together.
    const auto& man = Put<NPCPasserBy>("Man", -1, Hero().Lane() + 1);
    Play("swipe down\nwait 0.3");
    EXPECT_EQ(Hero().Lane(), man.Lane());
    EXPECT_TRUE(man.IsScared());
}

TEST_F(NormalRun, HeHasAWordForEachStunt) {
    StartRun();
    AwaitSilence();
    ASSERT_TRUE(Hero().DoMove(1));
    EXPECT_TRUE(player.WaitUntil(
        [] { return Voices().IsPlaying() && Voices().Clip().Name().starts_with("voice/courier/move"); }, 1));
}

TEST_F(NormalRun, TheBikeGathersSpeedAsItRides) {
    StartRun();
    // Each call rides for a second itself. The first therefore covers second 1 of the measurement,
    // and the later one begins 31 s after it started.
    const auto metresInASecond = [this] {
        const float before = Hero().X();
        player.Wait(1);
        return Hero().X() - before;
    };
    const float early = metresInASecond();
    player.Wait(30);
    EXPECT_GT(metresInASecond(), early + 0.8f);
}

TEST_F(NormalRun, AWheelieGathersSpeedTheLongerItIsHeld) {
    StartRun();
    const auto speedOverHalfASecond = [this] {
        const float before = Hero().X();
        player.Wait(0.5f);
        return (Hero().X() - before) / 0.5f;
    };
    // The button is held throughout: speed is taken from 0.5 to 1 s and again from 4 to 4.5 s of
    // the same wheelie.
    Play("press Controls/WheelieButton\nwait 0.5");
    const float early = speedOverHalfASecond();
    player.Wait(3);
    ASSERT_TRUE(Hero().IsDoingWheelie());
    EXPECT_GT(speedOverHalfASecond(), early + 0.5f);
}

TEST_F(NormalRun, TheBikeRidesInAtFullSpeedFromItsFirstMetre) {
    // Goes through the menu by hand, not by StartRun, because the measurement has to begin at the
    // very step in which he first moves.
    Play(
        "store TUV-story_main-story 999.0\ninclude shared/main-menu.play\ntap StartButton\n"
        "until shown StartOffersWindow\ntap PlainStartButton");
    ASSERT_TRUE(player.WaitUntil(
        [] {
            // The order matters: the run and its rider have to exist before Hero() can be asked
            // anything.
            return NormalGamePlay::Instance && NormalGamePlay::Instance->heroController && Hero().isMoving;
        },
        5));
    const float speed = Hero().CurrentSpeed() + Hero().AdditionalSpeed(), before = Hero().X();
    player.Wait(0.25f);
    EXPECT_NEAR((Hero().X() - before) / 0.25f, speed, 0.3);
}

TEST_F(NormalRun, OnlyALateSwerveIntoAFreeLaneIsANearMiss) {
    StartRun();
    const int before = Coins();
    // At 9 ahead he changes lane with room to spare, so nothing is paid. The same swerve at 3.5 is
    // late enough and earns 3 coins.
    Put("Barrier", 9);
    Play("swipe up\nwait 2");
    EXPECT_EQ(Coins(), before);

    Put("Barrier", 3.5f);
    Play("swipe down\nwait 0.2");
    EXPECT_EQ(Coins(), before + 3);
    int sparks = 0;
    // Counts over all the effects under the node, so a second spark anywhere would make it 2.
    for (const auto& effect : NodeAt("NearMisses").GetAllInChildren<NearMissEffect>())
        sparks += effect->IsActive();
    EXPECT_EQ(sparks, 1) << "it sparks where he slipped by";

    Play("wait 1");
    Put("Barrier", 3.5f);
    // So far he has gone from lane 2 to 1 and back, so this swerve leads to lane 3, where the bin
    // stands level with his front. He falls, and slipping past the barrier just as late pays
    // nothing.
    Put("Bin", 0, 3);
    Play("swipe down\nwait 0.4");
    EXPECT_FALSE(Hero().IsAlive());
    EXPECT_EQ(Coins(), before + 3);
}

// A rail stands between two lanes: he may ride along either side of it, and only crossing it brings him
// down, caught part of the way over.
TEST_F(NormalRun, ARailBringsTheRiderDownOnlyAsHeCrossesIt) {
    StartRun();
    const int lane = Hero().Lane();
    // The rail begins 5 behind his front and reaches on far enough to stay beside him for the
    // whole test. Its type is changed before the next step, so that he does not meet it as an
    // ordinary barrier in his own lane.
    Obstacle& rail = Put("Barrier", -5, lane);
    rail.collidingType = ObstacleCollidingType::BetweenLanes;
    rail.rightX = 60;
    Play("wait 1");
    ASSERT_TRUE(Hero().IsAlive()) << "riding along its upper side";
    Play("swipe down\nwait 1");
    EXPECT_FALSE(Hero().IsAlive());
    const HeroLaneManager& change = Hero().LaneManager();
    EXPECT_FALSE(change.IsChangingLane());
    // Flow is the part of the lane change that is done, from 0 to 1. The rail stops him shortly
    // before the middle.
    EXPECT_GT(change.Flow(), 0.3f);
    EXPECT_LT(change.Flow(), 0.5f) << "he is caught between the lanes";
}

// Brought down as he swerves, he stays half way between the lanes; a finger that hardly moves is no swerve.
TEST_F(NormalRun, ACrashInMidSwerveLeavesHimBetweenTheLanesAndATrembleIsNoSwerve) {
    StartRun();
    const int lane = Hero().Lane();
    Play("drag 0 12 0.3\nwait 0.5");
    EXPECT_EQ(Hero().Lane(), lane);
    Play("swipe down\nwait 0.05");
    Hero().Crash(nullptr);
    Play("wait 1");
    const HeroLaneManager& change = Hero().LaneManager();
    // The change counts as over although its flow is below 1, so nothing carries him on to the
    // lane after the crash.
    EXPECT_FALSE(change.IsChangingLane());
    EXPECT_LT(change.Flow(), 1) << "caught part of the way over";
}

// A swerve carries him straight from the lane he rides in to the next, each time.
TEST_F(NormalRun, ASwerveRunsFromHisLaneToTheNext) {
    StartRun();
    const auto& body = Hero().LaneManager().GetNode();
    for (const char* swipe : {"key Up", "key Up", "key Down"}) {
        const int lane = Hero().Lane();
        // Has to be read before the key, for the lane number changes as the swerve begins, while
        // the body is still on its way.
        const float from = body.Position().y;
        Play(swipe);
        ASSERT_TRUE(player.WaitUntil([&] { return Hero().Lane() != lane; }, 0.1f));
        const float to = Road().lanes[Hero().Lane()].y;
        ASSERT_NE(from, to);
        // 0.6 s outlasts the swerve. The height is checked after each step, so swinging back or
        // overshooting by more than 0.01 fails, and at the end he must stand exactly on the new
        // lane.
        for (float time = 0; time < 0.6f; time += platform::Time::kStepSeconds) {
            player.Step();
            const float y = body.Position().y;
            ASSERT_GE(y, std::min(from, to) - 0.01f) << swipe << " at " << time;
            ASSERT_LE(y, std::max(from, to) + 0.01f) << swipe << " at " << time;
        }
        EXPECT_FLOAT_EQ(body.Position().y, to);
    }
}

// Turned back half way, he grows back from the size he had reached; that leaves nothing behind, and the
// next swerve runs as it would have done without it.
TEST_F(NormalRun, ASwerveTurnedBackHalfWayLeavesTheNextOneAsItWas) {
    StartRun();
    const auto& body = Hero().LaneManager().GetNode();
    const int lane = Hero().Lane();
    // Notes the width before each of 15 steps of a swerve down, then goes back up. It ends in the
    // lane where it began, so two calls can be compared.
    const auto swerveDown = [&] {
        std::vector<float> sizes;
        Play("key Down");
        for (int step = 0; step < 15; ++step, player.Step()) sizes.push_back(body.LocalScale().x);
        EXPECT_EQ(Hero().Lane(), lane + 1);
        Play("key Up\nwait 0.5");
        return sizes;
    };
    const std::vector<float> untroubled = swerveDown();
    Play("key Up");
    // Read right after the key and before he is turned back. The check below makes sure that he
    // had really left his lane's size by then, or the test would prove nothing.
    const float turnedAt = body.LocalScale().x;
    Play("key Down\nwait 0.5");
    ASSERT_EQ(Hero().Lane(), lane);
    ASSERT_GT(std::abs(turnedAt - Road().lanes[lane].scale), 0.01f) << "he had gone part of the way";
    // The widths are compared exactly, step by step, so any rest of the broken-off swerve would
    // show.
    EXPECT_EQ(swerveDown(), untroubled);
}

TEST_F(NormalRun, ARiderCrashesOnce) {
    StartRun();
    int roundsEnded = 0;
    // Counts ends of the round, not crashes: the barrier brings him down first, the Crash call
    // below comes on top of it, and the count must stay at 1.
    GameController::Instance->OnGameEnded.Subscribe(&Hero(), [&] { ++roundsEnded; });
    Put("Barrier", 1);
    Play("wait 1");
    Hero().Crash(nullptr);
    Play("wait 0.1\nexpect hidden Controls\nexpect hidden GameOverMenu");  // nothing left to steer with
    // The 5 s after the menu give a belated second end time to be counted.
    Play("until shown GameOverMenu\nwait 5");
    EXPECT_EQ(roundsEnded, 1);
}

TEST_F(NormalRun, AHeadStartIsSafeUntilTheBlinkingEnds) {
    Play("store TUV-story_main-story 999.0\ninclude shared/main-menu.play");
    User::CurrentUser->SetCoins(100);
    // The swipe comes during the rush and must have no effect, which is why he is still in the
    // default lane below.
    Play(
        "tap StartButton\nuntil shown StartOffersWindow\ntap Offer1\ntap LetsGoButton\nuntil shown "
        "Controls\nswipe up\nwait 1\nexpect shown Hero/RushFlames");
    EXPECT_EQ(Hero().Lane(), Road().DefaultLane);
    ASSERT_TRUE(player.WaitUntil([] { return !Hero().IsRushing(); }, 5));
    Play("expect hidden Hero/RushFlames");
    EXPECT_NEAR(HUD::Instance->DistanceCovered(), 250, 2);
    EXPECT_FALSE(Hero().IsDoingWheelie());
    // Both edges are checked: 2 s after the rush he is still protected, and 2.4 s after it no
    // longer.
    Play("wait 2");
    EXPECT_TRUE(Hero().IsInvincible());
    Play("wait 0.4");
    EXPECT_FALSE(Hero().IsInvincible());
}

TEST_F(NormalRun, AStuntPaysWhileItIsBalancedAndIsExplainedOnce) {
    StartRun();
    const int before = Coins();
    Put<MovePlace>("StuntPad", 8);
    Play("until shown BalanceTutorial\nwait 5\ntap GotItButton");

    const MoveBalancePanel& panel = *NormalGamePlay::Instance->moveBalancePanel;
    // Each press works against the lean: Right brings a positive balance down, and Left brings a
    // negative one up. A press lasts 0.3 s, so the loop can run a little past 6.2 s but stays
    // short of a seventh second.
    for (const double end = player.Seconds() + 6.2; player.Seconds() < end;)
        Play(panel.Balance() > 0 ? "key Right 0.3" : "key Left 0.3");
    EXPECT_TRUE(Hero().IsDoingMove());
    EXPECT_FALSE(Hero().IsDoingWheelie() || Hero().IsBraking());
    // Six full seconds pay 3 coins each. The rest of the last second pays nothing, and neither do
    // the 5 s for which the explanation stood open.
    EXPECT_EQ(Coins(), before + 6 * 3);
    EXPECT_NE(Poses(), "ride/ride");
    Play("until hidden BalancePanel within 4\nwait 0.5");
    EXPECT_FALSE(Hero().IsDoingMove());
    EXPECT_EQ(Poses(), "ride/ride");

    // The second pad must go straight to the needle, and a change of lane then ends the stunt at
    // once.
    Put<MovePlace>("StuntPad", 3);
    Play(
        "until shown BalancePanel within 1\nexpect hidden BalanceTutorial\nswipe up\nexpect hidden "
        "BalancePanel");
}

// Let go, a ride button stops pushing: the needle is left to drift on towards the side it leans to.
TEST_F(NormalRun, ARideButtonLetGoOfNoLongerPushesTheNeedle) {
    StartRun("include shared/knows-balance.play");
    Put<MovePlace>("StuntPad", 6);
    Play("until shown BalancePanel within 3");
    const MoveBalancePanel& panel = *NormalGamePlay::Instance->moveBalancePanel;
    while (std::abs(panel.Balance()) < 0.15f) player.Step();
    const bool leansRight = panel.Balance() > 0;
    Play(leansRight ? "key Right" : "key Left");  // one tap back towards the middle
    const float afterTheTap = panel.Balance();
    // The needle must still lean to the same side after the tap. Had it crossed the middle, it
    // would drift the other way and the larger lean below would say nothing about the button.
    ASSERT_EQ(afterTheTap > 0, leansRight);
    Play("wait 0.2");
    EXPECT_GT(std::abs(panel.Balance()), std::abs(afterTheTap));
    EXPECT_EQ(panel.Balance() > 0, leansRight);
}

TEST_F(NormalRun, ThePadOffersOnlyKnownMovesAndCopesWithNone) {
    StartRun();
    const auto offered = [] {
        std::set<int> moves;
        // A pad gets its move anew each time it is put down, so fifty rounds gather the moves it
        // can offer.
        for (int i = 0; i < 50; ++i) moves.insert(Put<MovePlace>("StuntPad", 30).MoveNumber());
        return moves;
    };
    // The list is indexed by move number; here 0 leaves a move open and 5 shuts it. Moves 2 and 9
    // come up, while index 0 does not although it holds 0 as well. With all ten shut, the pad
    // falls back to move 1.
    NickNameSettings::Instance->moveAvailableInLevel = {0, 5, 0, 5, 5, 5, 5, 5, 5, 0};
    EXPECT_EQ(offered(), (std::set{2, 9}));
    NickNameSettings::Instance->moveAvailableInLevel.assign(10, 5);
    EXPECT_EQ(offered(), std::set{1});
}

TEST_F(NormalRun, AHitchhikerRidesPaysSaysGoodbyeAndGetsOffBesideTheBike) {
    StartRun("store TUV-q0 23");  // the quest to take three passengers where they are going
    ASSERT_EQ(QuestManager::Instance->Item(0).type, QuestType::TakePassengersToDestination);
    Put<NPCHitchhiker>("Student", 5);
    Play("key Right 1.5\nwait 0.6");
    EXPECT_FALSE(Hero().HasCompanion()) << "nobody hops on during a wheelie";
    Play("key Right 1");
    // Set only 0.5 ahead just after the key is let go, so that they meet before the front wheel is
    // down.
    Put<NPCHitchhiker>("Student", 0.5f);
    Play("wait 0.6");
    EXPECT_FALSE(Hero().HasCompanion()) << "nor while its front wheel comes down";

    const auto& hitchhiker = Put<NPCHitchhiker>("Soldier", 9);
    // This reference is used to the end of the test: the same companion waits, rides and walks
    // away.
    const Companion& passenger = *hitchhiker.GetNode().GetInChildren<Companion>();
    Play("until shown PassengerMarker within 2");
    // Where he got on, taken as the marker appears; the length of the ride is measured from here,
    // with 3 m to spare for the delay.
    const float boardedAt = HUD::Instance->DistanceCovered();
    EXPECT_GT(passenger.GetNode().WorldTransform().xAxis.x, 0) << "he rides facing forwards";
    Play("wait 2");
    EXPECT_EQ(passenger.GetNode().LocalScale(), (platform::Vector2{1, 1})) << "he rides at his own size";
    // The marker counts down what is left of his ride.
    const int left = passenger.totalMeters - passenger.DistanceCovered();
    // He must have come more than 10 m by now. Otherwise a marker stuck at the full distance could
    // pass for one that counts down.
    ASSERT_LT(left, passenger.totalMeters - 10);
    Play("expect text PassengerMarker/Metres \"" + std::to_string(left) + " متر\"");
    EXPECT_NEAR(NodeAt("PassengerMarker/Ring/Left").Require<platform::Image>().Fill(),
                static_cast<float>(left) / static_cast<float>(passenger.totalMeters), 0.001f);
    // With this passenger aboard move 2 is refused, so the ride to his destination goes on
    // undisturbed.
    EXPECT_FALSE(Hero().DoMove(2));
    // Takes the bike from lane 2 to lane 1, the lane in which the passenger is expected to stand
    // when he gets off.
    Play("swipe up");
    const int before = Coins();
    ASSERT_TRUE(player.WaitUntil([] { return !Hero().HasCompanion(); }, 60));
    bool isGoodbyeSaid = false;
    // The condition returns false on purpose, so that the whole quarter of a second is watched;
    // isGoodbyeSaid keeps what was heard in any step of it.
    player.WaitUntil(
        [&] {
            isGoodbyeSaid |=
                Voices().IsPlaying() && Voices().Clip().Name().starts_with("voice/soldier/take_off");
            return false;
        },
        0.25);
    EXPECT_TRUE(isGoodbyeSaid);
    EXPECT_NEAR(HUD::Instance->DistanceCovered() - boardedAt, passenger.totalMeters, 3)
        << "he rides his whole way from where he got on";
    EXPECT_EQ(Coins(), before + 6);
    EXPECT_EQ(QuestManager::Instance->Item(0).progress, 1);
    EXPECT_TRUE(passenger.GetNode().IsShownInTree());
    EXPECT_NEAR(passenger.GetNode().X(), Hero().X(), 4);
    // A negative x of the x axis means that the figure is mirrored, so this is the opposite of the
    // check made while he rode.
    EXPECT_LT(passenger.GetNode().WorldTransform().xAxis.x, 0) << "and gets off facing the way he came";
    EXPECT_FLOAT_EQ(passenger.GetNode().Position().y, Road().lanes[1].y);
    Play("expect hidden PassengerMarker\nuntil hidden Soldier within 3");
}

TEST_F(NormalRun, AHitchhikerPickedUpAgainWaitsFacingTheRiderGreetsHimAndRidesANewDistance) {
    StartRun();
    const auto& voice = NodeAt("Voices").Require<platform::AudioSource>();
    std::vector<platform::AudioClip> greetings;
    for (const char* name : {"hop_on_1", "hop_on_2", "hop_on_3"})
        greetings.push_back(platform::AudioClip::Find(std::string("voice/soldier/") + name));
    std::vector<int> rides;
    for (int pickUp = 0; pickUp < 2; ++pickUp) {
        const auto& hitchhiker = Put<NPCHitchhiker>("Soldier", 9);
        const Companion& passenger = *hitchhiker.GetNode().GetInChildren<Companion>();
        // Either node can be mirrored, and two mirrorings cancel out, so the sign of the product
        // tells which way he looks. Negative is towards the rider who is coming up.
        EXPECT_LT(hitchhiker.GetNode().LocalScale().x * passenger.GetNode().LocalScale().x, 0) << pickUp;
        const platform::Node& arrow = *hitchhiker.GetNode().Find("Arrow");
        EXPECT_TRUE(arrow.IsShown()) << "an arrow points him out while he waits " << pickUp;
        ASSERT_TRUE(player.WaitUntil([] { return Hero().HasCompanion(); }, 3));
        EXPECT_FALSE(arrow.IsShown()) << "and goes once he is on the bike " << pickUp;
        Play("wait 0.1");
        EXPECT_TRUE(voice.IsPlaying()) << pickUp;
        EXPECT_THAT(greetings, testing::Contains(voice.Clip())) << pickUp;
        rides.push_back(passenger.totalMeters);
        Hero().DropOffCompanion();
        // He has to be gone before he is put down again, and his last words have to be over, or
        // the second round could take them for the greeting.
        Play("until hidden Soldier within 5");
        ASSERT_TRUE(player.WaitUntil([&] { return !voice.IsPlaying(); }, 10));
    }
    // The distance is set at each pick-up and not once for the figure.
    EXPECT_NE(rides[0], rides[1]);
}

// A passenger set down in the middle of a wheelie walks off upright, not at the tilt of the bike.
TEST_F(NormalRun, APassengerSetDownInAWheelieWalksOffUpright) {
    StartRun();
    const Companion& passenger = *Put<NPCHitchhiker>("Soldier", 9).GetNode().GetInChildren<Companion>();
    ASSERT_TRUE(player.WaitUntil([] { return Hero().HasCompanion(); }, 3));
    // The y of the x axis is 0 for someone upright and grows with the lean; the sign is dropped,
    // as the side does not matter.
    const auto tilt = [&] { return std::abs(passenger.GetNode().WorldTransform().xAxis.y); };
    Play("press Controls/WheelieButton\nwait 0.6");
    ASSERT_GT(tilt(), 0.05f) << "he leans back with the bike";
    Hero().DropOffCompanion();
    // The button is let go only after he has been set down, so the bike is still tilted as he
    // leaves it.
    Play("wait 0.1\nrelease");
    EXPECT_LT(tilt(), 0.001f);
}

TEST_F(NormalRun, AnEndlessPassengerHasNoMarkerAndNeverGetsOff) {
    StartRun();
    Companion& passenger = *Put<NPCHitchhiker>("Soldier", 5).GetNode().GetInChildren<Companion>();
    // Set before the bike reaches him, so that no metre of his ride is counted.
    passenger.donotCountMeters = true;
    Play("wait 55\nexpect hidden PassengerMarker");
    EXPECT_TRUE(Hero().HasCompanion());
}

// Mum, riding pillion in the story, strikes the pose of a stunt she allows, and drops it as soon as her son
// does, here by changing lane.
TEST_F(NormalRun, APillionJoinsInAStuntSheAllowsHasHerSayAndLeavesItWithTheRider) {
    Play(
        "store TUV-story_main-story 2.0\ninclude shared/main-menu.play\ntap StartButton\n"
        "until shown StartOffersWindow\ntap PlainStartButton\nuntil shown Controls");
    ASSERT_TRUE(player.WaitUntil([] { return Hero().HasCompanion(); }, 10));
    const auto pillions = platform::World::Current().Root().GetAllInChildren<AnimatedCompanion>();
    ASSERT_EQ(pillions.size(), 1u);
    const auto& pose = pillions.front()->GetNode().Require<platform::Animator>();
    ASSERT_TRUE(Hero().DoMove(1));
    // The pose's number is that of the stunt being done, and 0 when there is none.
    EXPECT_EQ(pose.GetFloat("move"), 1);
    EXPECT_TRUE(player.WaitUntil(
        [] {
            const std::string& clip = Voices().Clip().Name();
            return Voices().IsPlaying() && clip.find("/move_") != std::string::npos &&
                   !clip.starts_with("voice/courier/");
        },
        6))
        << "she has her say on it";
    Play("swipe down\nwait 0.3");
    EXPECT_FALSE(Hero().IsDoingMove());
    EXPECT_EQ(pose.GetFloat("move"), 0);
}

TEST_F(NormalRun, AStoryExitLetsEvenABrakingRiderLeaveTheCameraBehind) {
    StartRun();
    // He is already braking when the exit comes, and the brake must not keep him in the picture.
    Hero().Brake();
    const float viewLeft = Road().View().Left(), heroX = Hero().X();
    Gameplay::Instance->StopTheCameraAndLetHeroExit();
    Play("wait 0.3");
    EXPECT_GT(Road().View().Left(), viewLeft) << "the camera lets him go gradually";
    // The view moves on, but by less than he does, and so he draws away from it.
    EXPECT_LT(Road().View().Left() - viewLeft, Hero().X() - heroX);
    Play("wait 0.5");
    // Taken 0.8 s after the exit, when the camera has come to rest. Its left edge must be exactly
    // the same 1.8 s later, with the rider beyond the right edge.
    const platform::Rect view = Road().View();
    Play("wait 1.8");
    EXPECT_EQ(Road().View().Left(), view.Left());
    EXPECT_GT(Hero().X(), view.Right());
}

// Whether the story stops him or lets him ride out of the picture, or he crashes, a stunt he is in ends
// there.
TEST_F(NormalRun, AStoryStopOrExitOrACrashEndsAStuntAsItBegins) {
    const std::pair<const char*, std::function<void()>> kEnds[] = {
        {"exit", [] { Gameplay::Instance->StopTheCameraAndLetHeroExit(); }},
        {"stop", [] { Gameplay::Instance->StopTheHero(); }},
        {"crash", [] { Hero().Crash(nullptr); }}};
    for (const auto& [why, end] : kEnds) {
        SCOPED_TRACE(why);
        StartRun("include shared/knows-balance.play");
        Put<MovePlace>("StuntPad", 3);
        Play("until shown BalancePanel within 2");
        end();
        // Checked before another step is taken, so the stunt must end within the call itself. The
        // 3 s afterwards make sure that the needle does not come back.
        EXPECT_FALSE(Hero().IsDoingMove());
        Play("expect hidden BalancePanel\nwait 3\nexpect hidden BalancePanel");
        Play("restart");
    }
}

TEST_F(NormalRun, TheCameraZoomsAndMovesButNeverBelowItsFloor) {
    StartRun();
    CameraManager& camera = *Road().cameraManager;
    const platform::Rect before = Road().View();
    const auto depths = [] {
        std::vector<float> layers;
        for (const auto& layer : Road().GetNode().GetAllInChildren<BackgroundLayer>())
            layers.push_back(layer->GetNode().Position().z);
        return layers;
    };
    const std::vector<float> sceneryDepths = depths();
    // It narrows all the way in, never widening again on the way.
    float lastHeight = before.height;
    // The last height is kept outside the lambda, so the second stretch goes on from where the
    // first one ended.
    const auto narrowFor = [&](double seconds) {
        for (const double end = player.Seconds() + seconds; player.Seconds() < end;) {
            player.Step();
            EXPECT_LE(Road().View().height, lastHeight + 1e-4f) << "at " << player.Seconds();
            lastHeight = Road().View().height;
        }
    };
    // The zoom waits 0.2 s and then takes 0.5 s. At 0.45 s it is half way, with the view at about
    // 0.75 of its height, and at 1 s it has long reached one half.
    camera.ZoomAfter(0.2f, 0.5f, 0.5f, {0, -20, 0}, 0.5f);
    narrowFor(0.45);
    EXPECT_NEAR(Road().View().height, before.height * 0.75, before.height * 0.05) << "it eases in";
    narrowFor(0.55);
    EXPECT_NEAR(Road().View().height, before.height / 2, 0.01);
    // The move asked for is 20 downwards, but the view already stands on its floor, so its y does
    // not change.
    EXPECT_NEAR(Road().View().y, before.y, 0.01);
    camera.ZoomBackToDefault(0, 0.5f);
    Play("wait 1");
    EXPECT_NEAR(Road().View().height, before.height, 0.01);
    EXPECT_NEAR(Road().View().y, before.y, 0.01);
    EXPECT_EQ(depths(), sceneryDepths) << "the scenery it drags along keeps its place in depth";
}

TEST_F(NormalRun, TheSirenSoundsRunsOutAndRests) {
    StartRun("store TUV-selectedItemOnCat5 12");
    Play("tap HornButton\nwait 20");
    EXPECT_TRUE(Hero().IsSirenAlarmOn());
    const auto& siren = Hero().SirenBike()->GetNode().Require<platform::AudioSource>();
    EXPECT_TRUE(siren.IsPlaying());
    EXPECT_EQ(siren.Volume(), 1);
    Play("tap PauseButton\nwait 0.1");
    EXPECT_EQ(siren.Volume(), 0) << "the pause silences it";
    Play("tap ResumeButton\nwait 0.1");
    EXPECT_EQ(siren.Volume(), 1);
    // The siren has sounded for a little over 30 s by now, counting the 20 s at the start, and is
    // spent. After 20 s of rest the horn can be tapped again.
    Play("wait 10.1\nexpect not tappable HornButton");
    EXPECT_FALSE(Hero().IsSirenAlarmOn());
    Play("wait 20\nexpect tappable HornButton");
}

TEST_F(NormalRun, ACrashSilencesTheSirenAndTheSirenBikeFalls) {
    StartRun("store TUV-selectedItemOnCat5 12");  // the siren bike
    Play("tap HornButton\nwait 1");
    ASSERT_TRUE(Hero().IsSirenAlarmOn());
    Hero().Crash(nullptr);
    Play("wait 0.5");
    EXPECT_FALSE(Hero().IsSirenAlarmOn());
    EXPECT_FALSE(Hero().SirenBike()->GetNode().Require<platform::AudioSource>().IsPlaying());
    EXPECT_THAT(Poses(), testing::StartsWith("crash/")) << "it falls as any bike does";
}

// While it sounds, the siren keeps warning whatever drives ahead in his lane, and every five seconds the
// courier speaks of what is there.
TEST_F(NormalRun, TheSirenWarnsTheCarAheadAndTheCourierSpeaksOfIt) {
    StartRun("store TUV-selectedItemOnCat5 12");  // the siren bike
    Hero().isMoving = false;
    // Lets the talk that opens a ride go by, so that it is not taken for a remark about the car.
    Play("wait 15");
    AwaitSilence();
    Car* minibus = Minibus();
    ASSERT_NE(minibus, nullptr);
    Play("tap HornButton\nwait 6");  // past the courier's word for the horn itself
    ASSERT_TRUE(Hero().IsSirenAlarmOn());
    // The minibus keeps coming back into his lane, for it would leave it at once.
    EXPECT_TRUE(player.WaitUntil(
        [&] {
            // Done in each step of the wait, which at 5.5 s is a little longer than the five
            // seconds between two remarks, so one must fall due.
            minibus->Activate(Hero().EndX() + 20, Hero().Lane());
            return Voices().IsPlaying() && Voices().Clip().Name().starts_with("voice/courier/minibus");
        },
        5.5f));
}

// Whatever the player holds as the story stops him, he brakes to a stand and stays there when he lets go.
TEST_F(NormalRun, AStoryStopBrakesEvenOutOfAWheelieAndHoldsWhenTheButtonIsLetGo) {
    for (const char* held : {"Controls/BrakeButton", "Controls/WheelieButton"}) {
        SCOPED_TRACE(held);
        StartRun();
        Play(std::string("press ") + held + "\nwait 0.2");
        Gameplay::Instance->StopTheHero();
        EXPECT_TRUE(Hero().IsBraking());
        EXPECT_FALSE(Hero().IsDoingWheelie());
        // Letting go would otherwise end the brake. The story's stop has to hold without a finger
        // on the button, so the wait for a standstill comes after the release.
        Play("release");
        player.Wait(Hero().BrakeDuration());
        EXPECT_EQ(SpeedOverAStep(), 0);
        Play("restart");
    }
}

TEST_F(NormalRun, ARiderWhoMeetsAStuntPadInAWheelieComesDownForTheStunt) {
    StartRun("include shared/knows-balance.play");
    Put<MovePlace>("StuntPad", 6);
    Play("press Controls/WheelieButton\nuntil shown BalancePanel within 3");
    // The button is still pressed at this point, and even so the stunt must win over the wheelie.
    EXPECT_TRUE(Hero().IsDoingMove());
    EXPECT_FALSE(Hero().IsDoingWheelie());
    Play("release\nuntil hidden BalancePanel within 8\nwait 0.5");
    EXPECT_FALSE(Hero().IsDoingWheelie());
    EXPECT_EQ(Poses(), "ride/ride");
}

TEST_F(NormalRun, ThePassengersMarkerMakesWayForTheBalanceNeedle) {
    StartRun("include shared/knows-balance.play");
    Put<NPCHitchhiker>("Soldier", 5);
    Play("until shown PassengerMarker within 3");
    const platform::Node& marker = NodeAt("PassengerMarker");
    EXPECT_EQ(marker.Opacity(), 1);
    NickNameSettings::Instance->moveAvailableInLevel.assign(10, 5);  // only the stunt that he allows
    // With all moves shut the pad falls back to move 1. A stunt that the passenger refuses would
    // bring up no needle.
    Put<MovePlace>("StuntPad", 3);
    Play("until shown BalancePanel within 2\nwait 0.1");
    EXPECT_EQ(marker.Opacity(), 0);
    Play("until hidden BalancePanel within 8\nwait 0.1\nexpect shown PassengerMarker");
    EXPECT_EQ(marker.Opacity(), 1);
}

TEST_F(NormalRun, ThePhoneIsAnsweredOnlyAfterASecond) {
    StartRun();
    Hero().isMoving = false;
    // The run's own handler is taken off, so that answering only sets the flag below and starts
    // nothing of the run.
    Hero().bikeRider->OnPhonePickedUp.Unsubscribe(NormalGamePlay::Instance.Get());
    bool isPickedUp = false;
    Hero().bikeRider->OnPhonePickedUp.Subscribe(&Hero(), [&] { isPickedUp = true; });
    HUD::Instance->Deactivate();
    GameplayUI::Instance->ShowCinematicLines();
    GameplayUI::Instance->Phone("Mum");
    // The button is dead at 0.8 s and must work at 1.2 s, which puts the change at about a second.
    Play("wait 0.8\nexpect not tappable AnswerButton\nwait 0.4");
    Play("tap AnswerButton\nwait 1.1");
    EXPECT_TRUE(isPickedUp);
}

TEST_F(NormalRun, TheStorysGoalShowsAsTheRunBeginsAndOnThePauseWhenItHasOne) {
    // "Carry the cream puffs, or what is left of them"
    Play(
        "store TUV-story_main-story 1.1\ninclude shared/main-menu.play\ntap StartButton\n"
        "until shown StartOffersWindow\ntap PlainStartButton\nuntil shown StoryPanel within 3\n"
        "expect text StoryPanel/Goal \"نون‌خامه‌ای‌ها رو ببر؛ هر چقدرش که "
        "موند\"");
    StoryLine& story = *GameController::Instance->currentStory;
    // Replaces the points of the current story with a single one, starts it from there and opens
    // the pause, so each call shows the goal of the point just given.
    const auto pause = [&](const std::string& part) {
        platform::Schema::Fill(story, platform::Value::Parse("story: [" + part + "]", "test"), {});
        story.SetAndSave(0, 0);
        Play("tap PauseButton\nuntil shown PauseWindow");
    };
    // "Take the bread home while it is hot"
    pause("{amount: 1320, mustShowToGoText: true, description: نون سنگک رو تا داغه برسون خونه}");
    // 1320 m are 1.32 km, shown with one decimal as 1/3, where the slash is the decimal point.
    Play(
        "expect text PauseWindow/StoryGoal/Goal \"نون سنگک رو تا داغه برسون خونه\"\n"
        "expect text PauseWindow/StoryGoal/ToGo \"1/3 کیلومتر مونده\"\ntap ResumeButton");
    pause("{amount: 100}");
    Play("expect hidden PauseWindow/StoryGoal\ntap ResumeButton");
    auto& panel = NodeAt("StoryPanel").Require<StoryPanel>();
    // Taken down first so that it is activated anew, now with a story point that has no
    // description.
    panel.Deactivate();
    panel.Activate();
    EXPECT_FALSE(panel.GetNode().IsShown()) << "nor does a run begin with an empty panel";
}

TEST_F(NormalRun, TheDangerMarkerGrowsAsTheChaserComesUpFromBehind) {
    StartRun();
    auto& indicator = NodeAt("DangerIndicator").Require<DangerIndicator>();
    // The marker grows evenly from 0 at 40 behind the picture to 1 at its edge: 20 behind gives 1
    // - 20/40 = 0.5.
    for (const auto& [behind, size] : {std::pair{40.f, 0.f}, {20.f, 0.5f}, {0.f, 1.f}}) {
        // Put counts from the rider's front, so the place behind the left edge of the view is
        // turned into a distance from there.
        Put<NPCChaser>("Dog", Road().View().Left() - behind - Hero().EndX(), 1).Scare();
        player.Step();
        EXPECT_NEAR(indicator.GetNode().LocalScale().x, size, 0.02) << behind;
        Play("expect shown DangerIndicator/Marker");
    }
    // In front of the rider the chaser is no danger from behind: the marker goes, but the
    // indicator stays as long as he is active.
    auto& ahead = Put<NPCChaser>("Dog", 5, 1);
    ahead.Scare();
    player.Step();
    Play("expect hidden DangerIndicator/Marker\nexpect shown DangerIndicator");
    ahead.Deactivate();
    player.Step();
    Play("expect hidden DangerIndicator");  // gone with the chaser
}

TEST_F(NormalRun, TheMapPlaysItsJourneyAndGivesTheClockBack) {
    StartRun();
    NodeAt("MapPanel").Require<MapIndicatorPanel>().Activate();
    Play("wait 1.5");
    Play("tap MapPanel/SkipButton\nuntil hidden MapPanel within 6");
    // The skipped map must leave the time scale at 1, or the ride would go on at another pace.
    EXPECT_EQ(platform::Time::Scale(), 1);
}

TEST_F(NormalRun, OpeningLinesCountAsHeardOnlyOnceTheyHaveBeenSaidToTheEnd) {
    StartRun();
    ASSERT_TRUE(OpeningLines());
    // Copied now, because the object is gone by the time the user is asked whether the lines were
    // heard.
    const std::string name = OpeningLines()->GetNode().Name();
    Play("wait 2");
    Hero().Crash(nullptr);
    Play("wait 8");
    EXPECT_FALSE(User::CurrentUser->AlreadyHeardDialogue(name)) << "a crash cut them short";

    Play("restart");
    StartRun();
    ASSERT_TRUE(OpeningLines()) << "offered again";
    // Each line is said to its end, with a breath before the next.
    const auto& voice = OpeningLines()->GetNode().Require<platform::AudioSource>();
    std::vector<std::string> said;
    int cut = 0;
    bool wasSpeaking = false;
    ASSERT_TRUE(player.WaitUntil(
        [&] {
            if (!OpeningLines()) return true;
            // A clip other than the last one noted is a new line. If the voice was still speaking
            // in the step before, the earlier line had no pause after it and counts as cut.
            if (voice.IsPlaying() && (said.empty() || said.back() != voice.Clip().Name())) {
                said.push_back(voice.Clip().Name());
                cut += wasSpeaking;
            }
            wasSpeaking = voice.IsPlaying();
            return false;
        },
        20));
    EXPECT_EQ(said.size(), 2);
    EXPECT_EQ(cut, 0);
    EXPECT_TRUE(User::CurrentUser->AlreadyHeardDialogue(name));

    Play("restart");
    StartRun();
    Play("wait 3");
    EXPECT_FALSE(OpeningLines());
}

TEST_F(NormalRun, APassengerGreetsOnBoardingSpeaksUpAtANearMissAndNeverSaysOneLineTwiceInARow) {
    StartRun();
    AwaitSilence();
    Companion& passenger = *Put<NPCHitchhiker>("Soldier", 5).GetNode().GetInChildren<Companion>();
    // Keeps him aboard for the whole test, however long the lines take.
    passenger.donotCountMeters = true;
    ASSERT_TRUE(player.WaitUntil([] { return Hero().HasCompanion(); }, 3));
    player.Step(2);
    EXPECT_THAT(Voices().Clip().Name(), testing::HasSubstr("hop_on"));
    AwaitSilence();
    Put("Barrier", 3.5f);
    Play("swipe down");
    EXPECT_TRUE(player.WaitUntil(
        [] { return Voices().IsPlaying() && Voices().Clip().Name().starts_with("voice/soldier/near_miss"); },
        4))
        << "he speaks up at a near miss";
    std::vector<std::string> said;
    for (int time = 0; time < 8; ++time) {
        AwaitSilence();
        // Called directly, which spares the test eight barriers and risky swerves.
        passenger.NearMiss();
        player.Step(2);
        ASSERT_TRUE(Voices().IsPlaying());
        said.push_back(Voices().Clip().Name());
        EXPECT_THAT(said.back(), testing::HasSubstr("near_miss"));
        if (time > 0) {
            // Only neighbours are compared; a line may return once another has been said in
            // between.
            EXPECT_NE(said[time], said[time - 1]);
        }
    }
}

TEST_F(NormalRun, ALineThatWaitsTooLongForItsTurnIsNotSaid) {
    StartRun();
    Play("wait 15");
    AwaitSilence();
    const platform::AudioClip next = Line("move_1");
    for (const auto& [first, isNextSaid] : {std::pair{"hello_1", true}, {"mechanic_decorates_1", false}}) {
        SCOPED_TRACE(first);
        // Guards the choice of clips: the first must be shorter than the usual expiry and the
        // second longer, or the two cases would not differ.
        ASSERT_EQ(Line(first).Length() > DialogueEngine::kUsualExpirySeconds, !isNextSaid);
        DialogueEngine::AddClip(Line(first));
        DialogueEngine::AddClip(next);
        player.Step();
        EXPECT_EQ(Voices().Clip(), Line(first));
        bool isSaid = false;
        // Watches for the length of the first line and a second more, long enough for the waiting
        // line to begin if it still may.
        player.WaitUntil(
            [&] {
                isSaid |= Voices().IsPlaying() && Voices().Clip() == next;
                return false;
            },
            Line(first).Length() + 1);
        EXPECT_EQ(isSaid, isNextSaid);
        AwaitSilence();
    }
    // The queue has to work on after a line has been dropped from it.
    DialogueEngine::AddClip(Line("hello_1"));
    player.Step(2);
    EXPECT_TRUE(Voices().IsPlaying()) << "a stale line holds up none after it";
}

TEST_F(NormalRun, TheRoundEndsASecondAfterTheTalkThatACrashBrings) {
    StartRun();
    platform::Schema::Fill(
        *GameController::Instance->currentStory,
        platform::Value::Parse("story: [{amount: 1000, triggers: [{percent: 0.001, type: "
                               "WaitUntilCrash, actions: [{type: ConversationSomeOne, "
                               "conversationTemplate: road_story/conversations/mother_calls}]}]}]",
                               "test"),
        {});
    GameController::Instance->currentStory->SetAndSave(0, 0);
    // The crash may come only once the story waits for it, or it would not bring on the talk.
    ASSERT_TRUE(
        player.WaitUntil([] { return GameController::Instance->currentStory->IsWaitingForCrash(); }, 5));
    Hero().Crash(nullptr);
    const auto isTalking = [] { return platform::World::Current().Root().Find("DialogScreen") != nullptr; };
    ASSERT_TRUE(player.WaitUntil(isTalking, 10));
    double ended = 0;
    // Space moves the talk on, with up to 20 steps between presses. The end is looked for after
    // each step, so its time is exact to a step; 0 means that the talk is still going on.
    for (int line = 0; line < 100 && !ended; ++line) {
        Play("key Space");
        for (int step = 0; step < 20 && !ended; ++step) {
            player.Step();
            if (!isTalking()) ended = player.Seconds();
        }
    }
    ASSERT_GT(ended, 0);
    Play("expect hidden GameOverMenu");
    Play("until shown GameOverMenu within 2");
    EXPECT_NEAR(player.Seconds() - ended, 1, 0.1);
}

// A siren warns the car ahead many times a second; the courier speaks of it at most once in five seconds.
TEST_F(NormalRun, TheCarAheadIsSpokenOfAtMostOnceInFiveSeconds) {
    StartRun();
    Hero().isMoving = false;
    Play("wait 15");
    AwaitSilence();
    Car* minibus = Minibus();
    ASSERT_NE(minibus, nullptr);
    int lines = 0;
    bool wasSpeaking = false;
    // Stays just under five seconds, so a second remark would come too early.
    for (float time = 0; time < 4.8f; time += platform::Time::kStepSeconds) {
        minibus->Activate(Hero().X() + 12, Hero().Lane());
        Hero().SayDialogueRegardingForwardCar();
        player.Step();
        const bool isSpeaking = Voices().IsPlaying();
        // Adds 1 only where silence turns into speech, so a line counts once however many steps it
        // lasts.
        lines += isSpeaking && !wasSpeaking;
        wasSpeaking = isSpeaking;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(NormalRun, AnAnimalIsApologisedToInItsOwnWordsAndAnIsfahaniNotAtAll) {
    StartRun();
    Play("wait 15");
    const struct {
        NPCType type;
        const char* lines;
    } kCases[] = {{NPCType::MardTehrani, "apology"},  {NPCType::ZanDehati, "apology"},
                  {NPCType::Sag, "apology_animal"},   {NPCType::Khoroos, "apology_animal"},
                  {NPCType::Morgh, "apology_animal"}, {NPCType::MardIsfahani, nullptr},
                  {NPCType::ZanIsfahani, nullptr}};
    for (const auto& [type, lines] : kCases) {
        SCOPED_TRACE(static_cast<int>(type));
        AwaitSilence();
        Hero().Apology(type, 0);
        player.Step(2);
        ASSERT_EQ(Voices().IsPlaying(), lines != nullptr);
        // Nothing more to check for someone who gets no apology; the clip would be that of an
        // earlier case.
        if (!lines) continue;
        const std::string said = Voices().Clip().Name();
        // Drops the number after the last underscore: apology_animal_2 becomes apology_animal.
        // Comparing the whole rest keeps an animal's line from passing as a plain apology, which a
        // check of the beginning would allow.
        EXPECT_EQ(said.substr(0, said.rfind('_')), std::string("voice/courier/") + lines);
    }
}

TEST_F(NormalRun, OnlyAnEmergencyLineCutsIn) {
    StartRun();
    const auto& voice = NodeAt("Voices").Require<platform::AudioSource>();
    const auto line = [](const std::string& name) {
        return platform::AudioClip::Find("voice/courier/" + name);
    };
    const auto waitForSilence = [&] { player.WaitUntil([&] { return !voice.IsPlaying(); }, 10); };
    Play("wait 15");
    DialogueEngine::AddClip(line("move_1"));
    player.Step();
    DialogueEngine::AddClip(line("move_2"));
    // The second line waits as a set of lines read from content, not as a clip, and must keep its
    // turn as well.
    DialogueEngine::AddClip(
        VoiceLines::FromContent(platform::Value::Parse("[voice/courier/move_3]", "test")));
    EXPECT_EQ(voice.Clip(), line("move_1"));
    // His cry as he crashes cuts in, and the lines that waited are dropped.
    Hero().Crash(nullptr);
    player.Step();
    const platform::AudioClip cry = voice.Clip();
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_THAT(cry.Name(), testing::StartsWith("voice/courier/crash"));
    waitForSilence();
    // Any line still waiting would begin in these steps and replace the clip; that it is still the
    // cry shows that both were dropped.
    player.Step(5);
    EXPECT_EQ(voice.Clip(), cry);
}

}  // namespace
