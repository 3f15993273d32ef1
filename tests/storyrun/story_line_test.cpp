/*
 * Tests the story line, which takes the player through a list of goals, each with an amount to
 * reach and triggers that fire on the way. Most tests write a small story in text, feed it the
 * events of a run (metres, seconds, quests, ended rounds) and commit the run, then ask for the
 * goal index, the current trigger or the text shown. Events move only the run in progress, while a
 * commit stores the place as goal index plus fraction, and so it outlives a reload or a restart.
 * The later tests use the game's own main story and play it through scripted taps, or check its
 * data for rules that a new goal must keep.
 */
#include "storyrun/line/story_line.h"

#include <array>
#include <set>

#include "economy/store/store_db.h"
#include "platform/content/schema.h"
#include "platform/ui/image.h"
#include "playtest/screen_reader.h"
#include "ride/hud/hud.h"
#include "ride/runs/gameplay.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "storyrun/delivery/story_mode_game_play.h"
#include "storyrun/line/story_panel.h"
#include "support/game_test.h"
#include "text/display_order.h"

namespace {

using namespace zarvo;

// A play controller that only counts how often the story stops it.
class StopCounter final : public Gameplay {
public:
    void StopTheHero() override { ++stops; }

    int stops = 0;

private:
    // The other hooks do nothing, so the count moves through StopTheHero alone.
    void Start() override {}
    void PrepareHero() override {}
    void GameOver() override {}
    int NearMissCoins() const override { return 0; }
};

class StoryLineTest : public GameTest {
protected:
    void SetUp() override { Boot(); }

    // Looked up anew on each call, so that no test keeps a story line from before a restart.
    static StoryLine& Line() { return *GameController::Instance->currentStory; }

    // Replaces the goals only; the line's other settings stay as they were. Load comes after the
    // goals are in and takes up the stored place, so a test that has already committed must call
    // SetAndSave(0, 0) after a second Tell to begin at the first goal.
    static void Tell(const std::string& story) {
        platform::Schema::Fill(Line(), platform::Value::Parse("story: " + story, "test"), {});
        Line().Load();
        Line().NewGameStarted();
    }

    // Hands over a finished run in a session of its own. The line gets no DisanceCovered or
    // QuestDone from this, so a commit alone must be enough to move the story on.
    static void Commit(float metres, int quests = 0) {
        GameSession session;
        session.StartCount();
        session.SetDistance(metres);
        session.SetQuests(quests);
        Line().GameDone(session);
    }
};

TEST_F(StoryLineTest, CommitsAddUpAndAnExcessIsDropped) {
    Tell("[{amount: 2000}, {amount: 1000}]");
    // 500 of 2000 metres is a quarter of goal 0, stored as 0.25. The next 1900 make 2400, and the
    // 400 too many are lost: the place is exactly 1, not 1.4. The last 1000 finish goal 1 and with
    // it the story, after which the environment is the one chosen for free play and there is
    // nothing left to go.
    Commit(500);
    Play("expect stored TUV-story_main-story == 0.25");
    Commit(1900);
    Play("expect stored TUV-story_main-story == 1");
    Commit(1000);
    Line().FreePlayEnvironment = Environments::Isfahan;
    EXPECT_EQ(Line().GetCurrentEnvironment(), Environments::Isfahan);
    EXPECT_EQ(Line().GetToGoText(), "");
}

TEST_F(StoryLineTest, ThreeRoundsOrQuestsStayThreeWhenReloadedInBetween) {
    for (const std::string type : {"Rounds", "DoQuests"}) {
        SCOPED_TRACE(type);
        // The digits that storing loses depend on the node's index.
        std::string story = "[";
        // Twenty goals of three make the 60 commits below, so the last one ends the story at index
        // 20.
        for (int node = 0; node < 20; ++node) story += "{type: " + type + ", amount: 3},";
        Tell(story + "]");
        Line().SetAndSave(0, 0);
        for (int count = 1; count <= 60; ++count) {
            // One call serves both types: the commit itself is a round, and it carries one quest.
            Commit(0, 1);
            // Each count passes through storage, so a third must come back as one of three: after
            // 59 commits the place is 19 and two thirds, and the next must give 20, neither sooner
            // nor later.
            Line().Load();
            ASSERT_EQ(Line().NodeIndex(), count / 3);
        }
    }
}

// A goal left a hair short of its end is still to be finished after a reload, though the stored place, in
// whole goals and a fraction, would round up to the next goal.
TEST_F(StoryLineTest, AGoalAllButDoneIsStillOpenWhenReloaded) {
    Tell(
        "[{amount: 2000}, {amount: 2000}, {amount: 2000}, {amount: 2000}, {amount: 2000}, {amount: 2000}, "
        "{amount: 2000}]");
    Line().SetAndSave(5, 0);
    // The place is about 5.9999999. Floats near 6 lie some 0.0000005 apart, so as a single float
    // it would read back as 6 and the goal would be skipped.
    Commit(1999.9998f);
    Line().Load();
    EXPECT_EQ(Line().NodeIndex(), 5);
    Commit(1);
    EXPECT_EQ(Line().NodeIndex(), 6) << "and ends with the next metre";
}

TEST_F(StoryLineTest, TheLastListedTriggerInTheWindowIsCurrent) {
    Tell(
        "[{type: DoQuests, amount: 2, triggers: [{percent: 0.5, type: WaitUntilCrash},"
        " {percent: 0.25, type: WaitUntilCrash}, {percent: 1, type: WaitUntilCrash}]}]");
    // Metres count for nothing in a goal of quests, so no trigger is reached yet.
    Line().DisanceCovered(100);
    EXPECT_FALSE(Line().CurrentTrigger());
    // One quest of two is 0.5, which reaches both the 0.5 and the 0.25 trigger. The one listed
    // last wins, although the other lies further on; 1 is not reached.
    Line().QuestDone(1);
    EXPECT_EQ(Line().CurrentTrigger()->percent, 0.25f);
}

TEST_F(StoryLineTest, ARunIsStoppedOnceAndNeverAfterItsCommit) {
    // The controller is only put into the scene, not handed to the line. The reference stays good
    // through the test, so the count is read from the same object after each step.
    const auto& run = NodeAt("Game").AddChild("Run").Add<StopCounter>();
    Tell("[{type: HaveItem, triggers: [{}]}, {type: HaveItem, triggers: [{}]}]");
    Line().DisanceCovered(0.1f);
    // A second event with the trigger still current must not stop the run again.
    Line().TimePassed(0.1f);
    EXPECT_EQ(run.stops, 1);

    // A new run comes first, so that the count is not held at 1 merely by the stop made in the run
    // before. The second goal has the same trigger and would stop the hero at RoundEnded if events
    // after the commit still counted.
    Line().NewGameStarted();
    Commit(0);
    Line().RoundEnded();
    EXPECT_EQ(run.stops, 1);
}

TEST_F(StoryLineTest, MetresOfAFinishedGoalDoNotCountAsRoundsOfTheNext) {
    Tell("[{amount: 100}, {type: Rounds, amount: 3, triggers: [{type: WaitUntilCrash}]}]");
    Line().DisanceCovered(120);
    // Were the 120 metres carried over, they would be taken for 120 rounds of 3 and set off the
    // trigger at once.
    Commit(120);
    Line().RoundEnded();
    EXPECT_FALSE(Line().CurrentTrigger());

    // Nor does the round that finished it: a goal of one round has all of it to go.
    Tell("[{amount: 100}, {type: Rounds, amount: 1}]");
    // The story before left its place at the second goal, and Tell loads that place.
    Line().SetAndSave(0, 0);
    Line().DisanceCovered(120);
    Commit(120);
    Line().RoundEnded();
    Line().NewGameStarted();
    EXPECT_EQ(Line().GetToGoText(), ShapeForDisplay("1 دور مونده"));
}

TEST_F(StoryLineTest, OnlyAnEndedRoundCountsTowardsARoundsGoal) {
    Tell("[{type: Rounds, amount: 2, triggers: [{percent: 1, type: WaitUntilCrash}]}]");
    // None of these three may move a goal of rounds. With the trigger at 1, it takes both calls of
    // RoundEnded to reach it.
    Line().DisanceCovered(50);
    Line().TimePassed(30);
    Line().QuestDone(1);
    Line().RoundEnded();
    EXPECT_FALSE(Line().CurrentTrigger()) << "one round of two";
    Line().RoundEnded();
    EXPECT_TRUE(Line().CurrentTrigger());
}

TEST_F(StoryLineTest, ItemsMustBeOwnedAndWorn) {
    Tell("[{type: HaveItem, requiredItems: [{category: Shirts, itemIndex: 6}], haveToUseItems: [true]}]");
    // Not owned yet, so the commit leaves the goal open.
    Commit(10);
    User::CurrentUser->BoughtItem(StoreCategories::Shirts, 6);
    // Putting on item 0 takes item 6 off: it is now owned but not worn, which is still not enough
    // because haveToUseItems is true for it.
    User::CurrentUser->ItemSelected(StoreCategories::Shirts, 0);
    Commit(10);
    EXPECT_EQ(Line().NodeIndex(), 0);
    // Worn while metres are covered, then off before the next run's commit. What counts is what he
    // wears at the commit, not that he once met the goal.
    User::CurrentUser->ItemSelected(StoreCategories::Shirts, 6);
    Line().DisanceCovered(1);
    User::CurrentUser->ItemSelected(StoreCategories::Shirts, 0);
    Line().NewGameStarted();
    Line().DisanceCovered(1);
    Commit(10);
    EXPECT_EQ(Line().NodeIndex(), 0) << "worn in one round, and taken off before the next one's end";
    User::CurrentUser->ItemSelected(StoreCategories::Shirts, 6);
    Commit(10);
    EXPECT_EQ(Line().NodeIndex(), 1);
}

TEST_F(StoryLineTest, ToGoTexts) {
    // The slash is the decimal sign: 1320 metres are given as 1.3 kilometres. 640 becomes "about
    // 600 metres", while 100 is given exactly. Amounts of PlayForTime are seconds, and a begun
    // minute is dropped, so 90 reads as 1 minute.
    const std::pair<const char*, const char*> cases[] = {
        {"{amount: 1320}", "1/3 کیلومتر مونده"},
        {"{amount: 640}", "حدود 600 متر مونده"},
        {"{amount: 100}", "100 متر مونده"},
        {"{type: PlayForTime, amount: 3600}", "1 ساعت و 0 دقیقه مونده"},
        {"{type: PlayForTime, amount: 90}", "1 دقیقه مونده"},
        {"{type: PlayForTime, amount: 600}", "10 دقیقه مونده"},
        {"{type: PlayForTime, amount: 3900}", "1 ساعت و 5 دقیقه مونده"},
        {"{type: Rounds, amount: 3}", "3 دور مونده"}};
    for (const auto& [goal, text] : cases) {
        Tell(std::string("[") + goal + "]");
        // The line returns its text already shaped for display, so the expected text must go
        // through the same shaping.
        EXPECT_EQ(Line().GetToGoText(), ShapeForDisplay(text)) << goal;
    }
    Tell("[{amount: 100}]");
    // 300 metres in a goal of 100 leave 0, not a negative number.
    Line().DisanceCovered(300);
    EXPECT_EQ(Line().GetToGoText(), ShapeForDisplay("0 متر مونده"));
}

// A goal taken up again counts down from what the earlier runs left of it.
TEST_F(StoryLineTest, AGoalTakenUpAgainCountsDownFromWhatWasLeft) {
    Tell("[{amount: 100}]");
    Commit(40);
    Line().NewGameStarted();
    EXPECT_EQ(Line().GetToGoText(), ShapeForDisplay("60 متر مونده"));
    // These metres are not committed, yet they already lower the count: 100 - 40 - 25 = 35.
    Line().DisanceCovered(25);
    EXPECT_EQ(Line().GetToGoText(), ShapeForDisplay("35 متر مونده"));
}

TEST_F(StoryLineTest, TheSignCountsTheMetresToTheChangeOfCityInThisGoal) {
    const std::string change =
        "actions: [{type: EnvironmentChange, environment: Raamsar, destinationName: R}]";
    Tell("[{amount: 2300, triggers: [{percent: 1, " + change +
         "}]}, {amount: 1000, triggers: [{percent: 0.5, " + change + "}]}]");
    // A distance of -1 stands for no sign at all. The call is the condition, so city and metres
    // are filled before the pair copies them.
    const auto sign = [] {
        std::string city;
        float metres = 0;
        return Line().GetNextEnvironmentInfo(city, metres) ? std::pair(city, metres) : std::pair(city, -1.f);
    };
    EXPECT_EQ(sign(), std::pair(std::string("R"), 2300.f));
    Commit(300);
    EXPECT_EQ(sign(), std::pair(std::string("R"), 2000.f));
    // This ends the first goal. In the second the change lies at 0.5 of 1000, and the 250 metres
    // committed next leave 250.
    Commit(2000);
    Commit(250);
    EXPECT_EQ(sign(), std::pair(std::string("R"), 250.f));

    Tell("[{amount: 1000}, {amount: 1000, triggers: [{percent: 0.5, " + change + "}]}]");
    Line().SetAndSave(0, 0);
    EXPECT_EQ(sign().second, -1) << "the change lies in a later goal";

    // Once he has passed one change in this goal, the sign names the next.
    const std::string toIsfahan =
        "actions: [{type: EnvironmentChange, environment: Isfahan, destinationName: S}]";
    Tell("[{amount: 1000, triggers: [{percent: 0.25, " + change + "}, {percent: 0.75, " + toIsfahan + "}]}]");
    Line().SetAndSave(0, 0);
    // At 500 the change at 250 is behind him and the one at 750 is 250 metres ahead.
    Commit(500);
    EXPECT_EQ(sign(), std::pair(std::string("S"), 250.f));
}

TEST_F(StoryLineTest, OpeningLinesAreOfferedUntilHeardAndAGoalsOwnComeFirst) {
    const std::string mother = "with_mother";
    const std::string first = "first_ride";
    // The first goal has its own opening, in a trigger at percent 0, and the second has none. A
    // dialogue's name is the last part of its template path.
    Tell(
        "[{amount: 100, triggers: [{percent: 0, actions: [{type: StartDialogue, template: "
        "road_story/openings/" +
        mother + "}]}]}, {amount: 100}]");
    EXPECT_EQ(Line().GetCurrentStartDialog().Name(), mother);
    User::CurrentUser->HeardDialogue(mother);
    // The story's own opening is still unheard here, but it does not step in for a goal whose own
    // has been heard.
    EXPECT_FALSE(Line().GetCurrentStartDialog());
    Commit(100);
    EXPECT_EQ(Line().GetCurrentStartDialog().Name(), first) << "the story's own, once the goal is behind";
    User::CurrentUser->HeardDialogue(first);
    EXPECT_FALSE(Line().GetCurrentStartDialog());
    User::Load("abc");
    EXPECT_FALSE(Line().GetCurrentStartDialog()) << "heard is kept";
}

TEST_F(StoryLineTest, HowFarAPassengerRides) {
    // Moves the story to a place and returns the whole length of the ride and what remains of it,
    // in that order; -1 for both means that nobody rides.
    const auto ride = [](int node, float progress) {
        Line().SetAndSave(node, progress);
        std::pair<int, int> metres;
        Line().GetCurrentCompanion(metres.first, metres.second);
        return metres;
    };
    const auto add = [](const std::string& trigger, const std::string& action) {
        return "{amount: 1000, triggers: [{" + trigger + ", actions: [{type: AddCompanion" + action + "}]}]}";
    };
    const std::string sister = ", template: road_story/passengers/sister";

    // A goal on the way that does not count metres adds none to the ride.
    const std::string rounds = "{type: Rounds, amount: 3}, ";
    // Here the ride ends at the next AddCompanion, which has no template and so leaves the seat
    // empty. The sister gets on at 250 of goal 1: 750 there, nothing for the rounds, 1000 and then
    // 500 make 2250, and the result is 5 more. Halfway through goal 3, 1000 and the same 5 remain.
    Tell("[{amount: 1000}, " + add("percent: 0.25", sister) + ", " + rounds + "{amount: 1000}, " +
         add("percent: 0.5", "") + "]");
    EXPECT_EQ(ride(1, 0), std::pair(-1, -1));
    EXPECT_EQ(ride(3, 0.5f), std::pair(2255, 1005));
    EXPECT_EQ(ride(4, 0.5f), std::pair(-1, -1));

    Tell("[" + add("percent: 0.25, type: WaitUntilCrash", sister + ", meters: 800") + ", {amount: 1000}]");
    Line().SetAndSave(0, 0.5f);
    // This trigger waits for a crash, so she gets on later than its 0.25, at the place where
    // CompanionAdded is called. From 500, a quarter into the next goal is 750 metres ridden, which
    // leaves 50 of 800.
    Line().CompanionAdded("sister");
    EXPECT_EQ(ride(1, 0.25f), std::pair(800, 50));
    EXPECT_EQ(ride(1, 0.2505f), std::pair(800, 49));  // 750.5 m ridden
    EXPECT_EQ(ride(1, 0.5f), std::pair(-1, -1));
    // A ride of set metres does not outlast a goal on the way that counts none.
    Tell("[" + add("percent: 0.25", sister + ", meters: 800") + ", " + rounds + "{amount: 1000}]");
    // Without a wait the ride runs from the trigger's own place: 250 to 500 is 250 ridden, 550
    // left.
    EXPECT_EQ(ride(0, 0.5f), std::pair(800, 550));
    // Only 760 of the 800 metres are ridden here, 750 in goal 0 and 10 in this one; it is the goal
    // of rounds between them that ends the ride.
    EXPECT_EQ(ride(2, 0.01f), std::pair(-1, -1));

    // In a goal that counts no metres, the runs' metres are added up, and the next passenger starts afresh.
    const auto rideOn = [] {
        std::pair<int, int> metres;
        Line().GetCurrentCompanion(metres.first, metres.second);
        return metres;
    };
    const auto timedRide = [](const std::string& passenger) {
        return "{type: PlayForTime, amount: 600, triggers: [{percent: 0, actions: [{type: AddCompanion, "
               "template: "
               "road_story/passengers/" +
               passenger + ", meters: 800}]}]}";
    };
    Tell("[" + timedRide("sister") + ", " + timedRide("mother") + "]");
    Line().SetAndSave(0, 0);
    EXPECT_EQ(rideOn(), std::pair(800, 800));
    Commit(300);
    EXPECT_EQ(rideOn(), std::pair(800, 500));
    // 300 and 600 make 900, past the 800 of the ride.
    Commit(600);
    EXPECT_EQ(rideOn(), std::pair(-1, -1));
    // The mother has all 800 to go; the 900 ridden with the sister are not taken off.
    Line().SetAndSave(1, 0);
    EXPECT_EQ(rideOn(), std::pair(800, 800));

    // One who rides from the start of the story rides from its first metre.
    platform::Schema::Fill(
        Line(), platform::Value::Parse("startingCompanion: road_story/passengers/sister", "test"), {});
    Tell("[{amount: 1000}, " + rounds + "{amount: 1000}, " + add("percent: 0.5", "") + "]");
    EXPECT_EQ(ride(2, 0.25f), std::pair(2505, 1255));
}

TEST_F(StoryLineTest, AnotherPlayerStartsWithoutTheFirstOnesTrigger) {
    Tell("[{amount: 100, triggers: [{percent: 0.5, type: WaitUntilCrash}]}]");
    // 60 of 100 metres is past the trigger at 0.5, but nothing is committed. The new player must
    // get neither the trigger nor the 60 metres.
    Line().DisanceCovered(60);
    ASSERT_TRUE(Line().IsWaitingForCrash());
    User::Register("sara", false);
    EXPECT_FALSE(Line().CurrentTrigger());
    EXPECT_EQ(Line().GetToGoText(), ShapeForDisplay("100 متر مونده"));
}

// The game is closed when a round has got to a goal's end, before the round is committed. The next start
// finds that end at its first step, the commit finishes the goal whatever that round counted, and a passenger
// who was paid on the way does not get on to pay again.
TEST_F(StoryLineTest, AGoalsEndReachedOutlivesARestartBeforeItsCommit) {
    // One goal of the main story by its index, the quests or metres that bring a run to its end,
    // and the type of the trigger waiting there.
    struct Case {
        int node;
        int quests;
        float metres;
        StoryTriggerType stop;
    };
    const Case cases[] = {{4, 2, 0, StoryTriggerType::WaitUntilCrash},
                          {5, 0, 1500, StoryTriggerType::StopTheHero},
                          {8, 0, 1500, StoryTriggerType::StopTheCameraAndLetHeroExit}};
    for (const auto& [node, quests, metres, stop] : cases) {
        SCOPED_TRACE(node);
        Line().SetAndSave(node, 0);
        Line().NewGameStarted();
        for (int quest = 0; quest < quests; ++quest) Line().QuestDone(1);
        if (metres > 0) Line().DisanceCovered(metres);
        ASSERT_TRUE(Line().CurrentTrigger());
        Play("restart\nuntil scene SelectMode");

        int total = 0;
        int remaining = 0;
        // Asked before any new run has started: the passenger must already be gone on loading.
        EXPECT_FALSE(Line().GetCurrentCompanion(total, remaining));
        Line().NewGameStarted();
        // One metre is far from enough for these goals, so the trigger at 1 can come only from the
        // end kept over the restart.
        Line().DisanceCovered(1);
        ASSERT_TRUE(Line().CurrentTrigger());
        EXPECT_EQ(Line().CurrentTrigger()->type, stop);
        EXPECT_EQ(Line().CurrentTrigger()->percent, 1);
        Commit(1);
        EXPECT_EQ(Line().NodeIndex(), node + 1);
        // The kept end must go with the goal it belonged to; left behind, it would finish the next
        // goal or set off its trigger.
        Play("restart\nuntil scene SelectMode");
        EXPECT_EQ(Line().NodeIndex(), node + 1);
        EXPECT_FALSE(Line().CurrentTrigger());
    }
}

// A film owed to the player is played before his next run; a damaged setting names no scene to load.
TEST_F(StoryLineTest, OnlyAFilmOfTheStoryCanBeOwed) {
    // The stored name is a scene of the game but not a film. Taps on the normal mode must
    // therefore lead to its own gameplay scene, not to the stored one.
    Play(
        "store TUV-story_main-story_film \"Gameplay [Story]\"\nrestart\ntap NormalButton\ntap StartButton\n"
        "until scene \"Gameplay [Normal]\"");
}

// The story stops abc at its first stop, a phone call, and leaves his round open. Only the next leg of his
// road story goes on with it; a run of another mode or player, or a delivery run, starts from nothing.
TEST_F(StoryLineTest, AnOpenRoundGoesOnOnlyWithTheNextLegOfItsPlayersStory) {
    const GameSession& session = GameController::Instance->gameSession;
    // Rides from just before the end of the first goal until the story stops the run, then leaves
    // the game over menu by the given button. Needs a screen from which StartButton will come up.
    // The loop answers the call and taps through the dialogue, either of which would keep the menu
    // from showing. Returns the distance of the round, which must still be above 0 for the checks
    // after it to mean anything.
    const auto stopAndChoose = [&](const std::string& button) {
        Line().SetAndSave(0, 0.95f);
        Play(R"(until tappable StartButton
tap StartButton
tap PlainStartButton
ride 100
while hidden GameOverMenu within 300
  tap-if-shown AnswerButton
  tap-if-shown DialogScreen
end
expect log Conversation mother_calls
tap GameOverMenu/)" +
             button);
        EXPECT_GT(session.Distance(), 0);
        return session.Distance();
    };
    // Every count is checked, as one left over would be paid or shown again in the new round.
    const auto expectNewRound = [&](const std::string& what) {
        EXPECT_EQ(session.Distance(), 0) << what;
        EXPECT_EQ(session.Coins(), 0) << what;
        EXPECT_EQ(session.Quests(), 0) << what;
        EXPECT_EQ(session.Time(), 0) << what;
    };
    Play("tap NormalButton");

    const float stopped = stopAndChoose("RestartButton");
    Play("until tappable PlainStartButton");
    // The same round is taken up before the ride begins, in the session as well as on the HUD.
    EXPECT_EQ(session.Distance(), stopped);
    EXPECT_EQ(HUD::Instance->DistanceCovered(), stopped);
    // Leaves the run through the pause menu, back to where the next stopAndChoose can find
    // StartButton.
    Play("tap PlainStartButton\nuntil tappable PauseButton\ntap PauseButton\ntap PauseWindow/MainMenuButton");

    stopAndChoose("MainMenuButton");
    Play("tap SelectModeButton\ntap JapanButton\ntap StartButton\nuntil tappable PlainStartButton");
    expectNewRound("another mode");
    Play("tap PlainStartButton\nuntil tappable PauseButton\ntap PauseButton\ntap PauseWindow/MainMenuButton");
    // Back to the road story, which the next stop needs.
    Play("tap SelectModeButton\ntap NormalButton");

    stopAndChoose("MainMenuButton");
    Play(
        "tap UserButton\ntap NewUserButton\ntap NameField\ntype Reza\ntap MaleButton\nkey Enter\n"
        "tap NormalButton\ntap StartButton\nuntil tappable PlainStartButton");
    expectNewRound("another player");
    EXPECT_EQ(HUD::Instance->DistanceCovered(), 0);
    Play("tap PlainStartButton\nuntil tappable PauseButton\ntap PauseButton\ntap PauseWindow/MainMenuButton");

    // The player made above is still the current one, so this open round is his.
    stopAndChoose("MainMenuButton");
    Play("until tappable StartButton");
    StoryModeGamePlay::Launch(DeliveryType::KavexBox);
    Play("until scene \"Gameplay UI [Story]\"");
    expectNewRound("delivery run");
}

TEST_F(StoryLineTest, TheSuitWindowLaysOutThreeMissingPiecesFromTheMiddle) {
    // This goal asks for three pieces and the player owns none, so all three slots are in use.
    Line().SetAndSave(7, 0);
    Play("tap NormalButton\ntap StartButton\nuntil tappable ItemsNeededWindow/Slot3");
    // The slots are 170 apart and centred as a group: the first in the middle, the second to one
    // side, the third to the other.
    EXPECT_EQ(NodeAt("ItemsNeededWindow/Slot1").LocalPosition().x, 0);
    EXPECT_EQ(NodeAt("ItemsNeededWindow/Slot2").LocalPosition().x, -170);
    EXPECT_EQ(NodeAt("ItemsNeededWindow/Slot3").LocalPosition().x, 170);
}

TEST_F(StoryLineTest, ThePanelAndTheWindowNameWhatIsMissingOfTheSuit) {
    using enum StoreCategories;
    Line().SetAndSave(7, 0);
    User& user = *User::CurrentUser;
    // Item 6 of each category is the piece of the suit. With the trousers owned, two are missing.
    user.BoughtItem(Pants, 6);
    Play(
        "tap NormalButton\ntap StartButton\nuntil tappable ItemsNeededWindow/Slot1\n"
        "expect text ItemsNeededWindow/Advice بخرشون");  // buy them
    // Two slots keep the distance of 170 but have no middle one, so they stand at 85 on either
    // side.
    EXPECT_EQ(NodeAt("ItemsNeededWindow/Slot1").LocalPosition().x, 85);
    EXPECT_EQ(NodeAt("ItemsNeededWindow/Slot2").LocalPosition().x, -85);
    Play("expect hidden ItemsNeededWindow/Slot3");
    const auto pictureOf = [](const char* slot) {
        return NodeAt(std::string("ItemsNeededWindow/") + slot + "/Picture")
            .Require<platform::Image>()
            .GetPicture();
    };
    const auto spriteOf = [](StoreCategories category) {
        return StoreDB::Instance->GetItemOfCategory(category, 6).sprite;
    };
    // Which piece goes into which slot is left open; only the pair must match.
    EXPECT_THAT((std::array{pictureOf("Slot1"), pictureOf("Slot2")}),
                testing::UnorderedElementsAre(spriteOf(Shirts), spriteOf(Shoes)));

    auto& panel = NodeAt("StoryPanel").Require<StoryPanel>();
    // Switching the panel off and on makes it work out its text again after a change of clothes. A
    // hidden panel gives an empty text.
    const auto reminder = [&panel] {
        panel.Deactivate();
        panel.Activate();
        return panel.GetNode().IsShown() ? playtest::TextsUnder("StoryPanel/Goal") : "";
    };
    // The text says to buy the jacket and shoes. The trousers are left out as they are owned
    // already.
    EXPECT_THAT(reminder(), testing::HasSubstr(ShapeForDisplay("کت و کفش دومادی بخر")));
    for (const auto category : {Shirts, Shoes}) {
        user.BoughtItem(category, 6);
        user.ItemSelected(category, 6);
    }
    // The trousers are owned but taken off, so the reminder now names them alone.
    user.ItemSelected(Pants, 0);
    EXPECT_THAT(reminder(), testing::HasSubstr(ShapeForDisplay("شلوار دومادی رو")));
    user.ItemSelected(Pants, 6);
    // With all three worn there is nothing to remind him of, and the panel hides.
    EXPECT_EQ(reminder(), "");
}

TEST_F(StoryLineTest, TheMainStoryUsesEveryKindOfGoalTriggerAndAction) {
    std::set<StoryPartType> goals;
    std::set<StoryTriggerType> triggers;
    std::set<StoryTriggerActionType> actions;
    for (const StoryPart& part : Line().Story()) {
        goals.insert(part.type);
        for (const StoryTrigger& trigger : part.triggers) {
            // Triggers at percent 0 hold what belongs to a goal's start, so their type is not
            // counted as used, but their actions are.
            if (trigger.percent > 0) triggers.insert(trigger.type);
            for (const StoryTriggerAction& action : trigger.actions) actions.insert(action.type);
        }
    }
    // The numbers are written out, not taken from the enums, so a new kind of goal, trigger or
    // action needs its number raised here as well as a place in the main story.
    EXPECT_EQ(std::tuple(goals.size(), triggers.size(), actions.size()), std::tuple(5u, 3u, 7u));
}

// The rules at the head of main_story.yaml.
TEST_F(StoryLineTest, NoSceneOfTheMainStoryCanBeSkippedAndNoChaseIsATrap) {
    constexpr float kMetresBeforeAnyObstacle = 5;
    // Whether the goal before may end with its round still open, so that this one begins in the
    // middle of a ride. Nothing comes before the first goal, hence false.
    bool mayContinueARound = false;
    for (int node = 0; node < std::ssize(Line().Story()); ++node) {
        SCOPED_TRACE(node);
        // Makes the goal current, which CurrentStoryPart and GetCurrentGameplayType both depend
        // on.
        Line().SetAndSave(node, 0);
        const StoryPart& part = Line().CurrentStoryPart();
        int firing = 0;
        bool leavesRoundOpen = false;
        for (const StoryTrigger& trigger : part.triggers) {
            if (trigger.percent <= 0) continue;
            ++firing;
            const bool waits = trigger.type == StoryTriggerType::WaitUntilCrash;
            const bool isChase = Line().GetCurrentGameplayType() == GameplayTypes::Chasing;
            const bool isScene =
                trigger.HasConversation() || trigger.HasActionsOfType(StoryTriggerActionType::Movie);
            // A chase may neither wait for a crash nor hold a conversation or a film.
            EXPECT_FALSE(isChase && (waits || isScene));
            if (isScene && mayContinueARound) {
                // In a round that goes on, a crash could come before the scene, so the scene must
                // start within the first 5 metres. At 0.001 of 2000 it starts at 2 and passes; at
                // 0.5 of 1000 it starts at 500 and fails.
                EXPECT_LT(trigger.percent * part.amount, kMetresBeforeAnyObstacle);
            }
            // A trigger that waits for the crash ends the round with it; the other types stop a
            // hero who has not crashed, and his round can go on into the next goal.
            leavesRoundOpen |= !waits;
        }
        EXPECT_LE(firing, 1) << "a later trigger hides an earlier one";
        // Set only after the checks above, which need the value from the goal before.
        mayContinueARound = leavesRoundOpen;
    }
}

}  // namespace
