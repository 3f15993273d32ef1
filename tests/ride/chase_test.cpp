/*
 * Runs a chase on foot from the start window on: the runner waits, goes after the thief, leaps
 * onto the donkey and catches him, or falls. SetUp boots the game from stored values, loads the
 * next run and switches the Environment off to keep the road empty, so a test activates the car or
 * barrier it needs by itself. The tests steer by play scripts and read the live objects through
 * NodeAt, Runner and Story.
 */
#include <cmath>

#include "economy/dressing/hero_dresser.h"
#include "economy/quests/quest_manager.h"
#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "ride/chase/bike_thief.h"
#include "ride/chase/donkey.h"
#include "ride/chase/runner_hero_controller.h"
#include "ride/runs/gameplay.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"
#include "storyrun/line/story_line.h"
#include "support/game_test.h"
#include "world/environment.h"
#include "world/obstacle.h"
#include "world/traffic/car.h"

namespace {

using namespace zarvo;

// The story's second chase, on an empty road, with the offers window still open.
class ChaseTest : public GameTest {
protected:
    void SetUp() override {
        Boot("store TUV-story_main-story 12.0\nstore TUV-_coins 1000\n" + stores);
        Play("until tappable NormalButton");
        Story().LoadNextRun();
        Play("until tappable PlainStartButton");
        Environment::Instance->SetEnabled(false);
    }

    static StoryLine& Story() { return *GameController::Instance->currentStory; }
    static HeroController& Runner() { return *Gameplay::CurrentHero(); }

    // Further store lines for the boot script. A derived fixture fills this before it calls
    // ChaseTest::SetUp, which reads it once.
    std::string stores;
};

// The same, with a quest to fall three times in the first slot.
class ChaseWithACrashQuest : public ChaseTest {
protected:
    void SetUp() override {
        stores = "store TUV-q0 10";
        ChaseTest::SetUp();
        // Makes sure the stored value really gave a quest of falls, or the progress checked later
        // would mean nothing.
        ASSERT_EQ(QuestManager::Instance->Item(0).type, QuestType::Crash);
    }
};

TEST_F(ChaseTest, HeMountsTheDonkeyCatchesTheThiefOnceAndHisMetresCount) {
    const float startX = Runner().X();
    // Takes the rotations of the bones alone, in the order of the tree, so that two poses compare
    // as plain lists.
    const auto pose = [] {
        std::vector<float> turns;
        NodeAt("RunnerHero").ForEach([&](platform::Node& part) {
            if (std::ranges::find(kBoneNames, part.Name()) != kBoneNames.end())
                turns.push_back(part.LocalRotation());
        });
        return turns;
    };
    Play("wait 1");
    const std::vector<float> waiting = pose();
    ASSERT_FALSE(waiting.empty());
    Play("wait 4");
    EXPECT_EQ(Runner().X(), startX) << "he must wait for the window";
    EXPECT_EQ(pose(), waiting) << "standing still";

    Play("tap PlainStartButton\nwait 1\nexpect shown StoryPanel");  // with the goal of the chase
    const EnvironmentObject& thief = NodeAt("BikeThief").Require<BikeThief>();
    EXPECT_NEAR(NodeAt("ThiefLanes").Position().y, Environment::Instance->lanes.at(thief.Lane()).y, 0.001f)
        << "the thief rides on the road";
    Play("press WheelieButton\nuntil log Thief caught within 15");
    EXPECT_TRUE(NodeAt("Donkey").IsUnder(Runner().GetNode()));
    EXPECT_EQ(NodeAt("Donkey").LocalScale(), (platform::Vector2{1, 1})) << "it carries him at its own size";
    // The line just waited for is still in the log and would fail the next expectation.
    player.ForgetLog();
    Play("wait 1\nexpect not log Thief caught");  // he falls once, however long they touch
    Runner().Crash(nullptr);
    Play("wait 0.2");
    EXPECT_EQ(NodeAt("Donkey").Require<platform::Animator>().CurrentClip(), "balk") << "they fall together";
    // The store began at 12.0, so a value above 12.05 shows that his metres were added in spite of
    // the fall.
    Play("wait 2\nexpect stored TUV-story_main-story > 12.05");
}

// Behind the start window he waits on the courier's bike in the road, and rides off as the chase begins,
// smoothly on to where the chase wants him, with the runner after him.
TEST_F(ChaseTest, TheThiefWaitsInTheRoadAndRidesOffAsTheChaseBegins) {
    const platform::Node& thief = NodeAt("BikeThief");
    const auto road = [] { return Environment::Instance->lanes.at(Environment::Instance->DefaultLane).y; };
    EXPECT_NEAR(NodeAt("ThiefLanes").Position().y, road(), 0.001f);
    const float waiting = thief.X();
    Play("wait 1");
    EXPECT_EQ(thief.X(), waiting);
    const float runnersDepth = Runner().GetNode().Position().z, runnerFrom = Runner().X();
    Play("tap PlainStartButton");
    const platform::Node& wheel = NodeAt("ThiefLanes/RearWheel");
    float last = thief.X(), longestStride = 0, turned = 0;
    for (float time = 0; time < 1.5f; time += platform::Time::kStepSeconds) {
        const float before = wheel.LocalRotation();
        player.Step();
        longestStride = std::max(longestStride, std::abs(thief.X() - last));
        last = thief.X();
        // The remainder takes the shorter way round, so a wheel going from 350 to 10 degrees
        // counts as 20 and not 340.
        turned += std::abs(std::remainder(wheel.LocalRotation() - before, 360.f));
    }
    EXPECT_GT(thief.X(), waiting + 10);
    // A jump to his place ahead would show up here as one long stride.
    EXPECT_LT(longestStride, 0.5f);
    EXPECT_GT(turned, 360) << "the wheels roll as he rides";
    EXPECT_GT(Runner().X(), runnerFrom + 5);
    EXPECT_EQ(Runner().GetNode().Position().z, runnersDepth) << "the runner runs after him on the road";
}

TEST_F(ChaseTest, OnFootTheControlsOfferARunAndNeitherBrakeNorHorn) {
    Play(
        "tap PlainStartButton\nuntil shown Controls within 3\nexpect shown "
        "Controls/WheelieButton/Face/Sprint\n"
        "expect hidden Controls/BrakeButton\nexpect hidden Controls/HornButton\n"
        "expect hidden Controls/WheelieButton/Icon");
}

TEST_F(ChaseTest, HeLeapsOntoTheDonkeysBackOverHalfASecond) {
    auto& runner = Runner().GetNode().Require<RunnerHeroController>();
    const auto& donkey = NodeAt("Donkey").Require<Donkey>();
    Play("tap PlainStartButton\nwait 1\npress WheelieButton");
    ASSERT_TRUE(player.WaitUntil([&] { return runner.IsJumping(); }, 15));
    // Both ends of the leap are read at take-off; a quarter of a second later he must be strictly
    // between them.
    const float from = runner.X(), to = donkey.BackX(), ground = NodeAt("Donkey").Position().y;
    player.Wait(0.25f);
    EXPECT_TRUE(runner.IsJumping());
    EXPECT_FALSE(NodeAt("Donkey").IsUnder(runner.GetNode())) << "in mid-air";
    EXPECT_GT(runner.X(), from);
    EXPECT_LT(runner.X(), to);
    ASSERT_TRUE(player.WaitUntil([&] { return !runner.IsJumping(); }, 0.5));
    EXPECT_TRUE(NodeAt("Donkey").IsUnder(runner.GetNode()));
    EXPECT_NEAR(donkey.BackX(), runner.X(), 0.2);
    EXPECT_FLOAT_EQ(NodeAt("Donkey").Position().y, ground) << "it carries him along the road";
}

TEST_F(ChaseTest, ACarAheadOfTheRunnerKeepsToItsLaneForHeHasNoSiren) {
    Play("tap PlainStartButton\nwait 1");
    auto& car = NodeAt("Car 1").Require<Car>();
    car.Activate(Runner().EndX() + 15, Runner().Lane());
    Play("wait 3");
    EXPECT_EQ(car.Lane(), Runner().Lane());
}

// As when the player has left for the menu and the curtain is closing.
TEST_F(ChaseWithACrashQuest, AnActingRunnerRunsThroughWhatStandsInHisWayAndOtherwiseFallsAndItCounts) {
    Play("tap PlainStartButton\nwait 1");
    Obstacle* barrier = nullptr;
    // The loop does not stop at a match, so the last obstacle of this kind is kept; any one would
    // do.
    for (const auto& obstacle : Environment::Instance->GetNode().GetAllInChildren<Obstacle>())
        if (obstacle->collidingType == ObstacleCollidingType::Collider) barrier = obstacle.Get();
    ASSERT_TRUE(barrier);
    // Acting has to come first, because the second pass leaves him fallen and nothing here raises
    // him again.
    for (const bool acting : {true, false}) {
        SCOPED_TRACE(acting ? "acting" : "running");
        Runner().isActing = acting;
        // The same barrier is set 1 ahead of his front in each pass, so that both meet it alike.
        barrier->Activate(Runner().EndX() + 1, Runner().Lane());
        ASSERT_EQ(barrier->Lane(), Runner().Lane());
        Play("wait 2");
        EXPECT_EQ(Runner().IsAlive(), acting);
        EXPECT_EQ(Runner().X() > barrier->X(), acting);
        EXPECT_EQ(QuestManager::Instance->Item(0).progress, acting ? 0 : 1);
    }
}

TEST_F(ChaseTest, AHeadStartIsRefunded) {
    // The offer is paid from the 1000 coins at once, as the lower store shows; setting off then
    // brings the whole price back.
    Play("tap StartOffersWindow/Offer1\nexpect stored TUV-_coins < 1000\ntap LetsGoButton");
    EXPECT_EQ(User::CurrentUser->Coins(), 1000);
}

TEST_F(ChaseTest, SomeoneWalksUpToTheFallenRunnerAndNothingIsCommitted) {
    const char* story = R"(story: [{amount: 100, triggers: [{percent: 0.01, type: WaitUntilCrash, actions: [
        {type: ConversationSomeOne, template: road_story/walk_ins/thief,
         conversationTemplate: road_story/conversations/thief_gives_up}]}]}])";
    // Refills the current story in place, and SetAndSave puts it at its very start in place of the
    // stored 12.0. That is why the store must still read 0 after the fall.
    platform::Schema::Fill(Story(), platform::Value::Parse(story, "test"), {});
    Story().SetAndSave(0, 0);
    Play("tap PlainStartButton\nwait 1");
    Runner().Crash(nullptr);
    // The talk is tapped away whenever it shows, until the menu comes up or 60 s are over.
    Play(
        "while hidden GameOverMenu within 60\ntap-if-shown DialogScreen\nend\n"
        "expect log Conversation Over\nexpect stored TUV-story_main-story == 0");
}

}  // namespace
