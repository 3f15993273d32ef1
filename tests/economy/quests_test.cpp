/*
 * Swaps the game's quests for short lists, feeds them events such as horns, crashes and metres,
 * and checks the three quests that are held at a time. Events reach the QuestManager directly or
 * through the GameController, and GameFinished closes a round. Finished quests are then paid and
 * replaced, and the done panel, the notices and the pause rows tell the player about it. UseQuests
 * has to come after Boot, because it configures the running QuestManager, and storage is part of
 * the state: what a test stores before the user is loaded decides which quests are held and how
 * far they are.
 */
#include <set>
#include <string>
#include <vector>

#include "economy/quests/quest_done_notifier.h"
#include "economy/quests/quest_manager.h"
#include "economy/quests/quest_settings.h"
#include "economy/quests/quest_slot.h"
#include "economy/quests/quests_done_panel.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/helpers/math_helper.h"
#include "shell/helpers/strings.h"
#include "shell/players/nick_name_settings.h"
#include "shell/scenes/scene.h"
#include "storyrun/delivery/story_mode_game_play.h"
#include "storyrun/line/story_line.h"
#include "support/economy_test.h"

namespace zarvo {
namespace {

using enum QuestType;
using testing::ElementsAre;

// Progress and Types read slots 0 to 2 in order, so an expected array lines up with the slots and
// not with positions in the quest list, which move apart once a quest is replaced.
class QuestsTest : public EconomyTest {
protected:
    static QuestManager& Quests() { return *QuestManager::Instance; }

    // Replaces the game's quests with a list of the test's own.
    static void UseQuests(const std::string& list, const std::string& moreFields = "") {
        // moreFields is applied second and can therefore override the single repeat set here. The
        // user is loaded last, as that is when the slots are matched with the new list and stored
        // progress is read back.
        Configure(Quests(), "{repeatQuestsTimes: 1, quests: " + list + "}");
        if (!moreFields.empty()) Configure(Quests(), moreFields);
        User::Load("abc");
    }

    static std::array<float, 3> Progress() {
        return {Quests().Item(0).progress, Quests().Item(1).progress, Quests().Item(2).progress};
    }

    static std::array<QuestType, 3> Types() {
        return {Quests().Item(0).type, Quests().Item(1).type, Quests().Item(2).type};
    }

    static QuestsDonePanel& OpenPanel() {
        auto& panel = Spawn<QuestsDonePanel>("economy/quests_done_panel");
        // PayFinishedQuests runs first, as the argument, so experience is already granted when the
        // panel starts to tell of it.
        panel.Activate(Quests().PayFinishedQuests());
        return panel;
    }
};

TEST_F(QuestsTest, TheListHasEveryTypeThatARunCanAdvanceAndNoOther) {
    Boot();
    std::set<QuestType> listed;
    for (const Quest& quest : Quests().RealQuests()) {
        listed.insert(quest.type);
        EXPECT_GT(quest.Target(), 0);
        // A brace left in the text would be a placeholder that no parameter filled.
        EXPECT_THAT(quest.GetDescriptionText(), testing::Not(testing::HasSubstr("{")));
    }
    for (const auto& [type, settings] : QuestSettings::Instance->Types()) {
        // The two must differ: a type is either marked unavailable or listed, never both and never
        // neither.
        EXPECT_NE(listed.contains(type), settings.IsNotAvailable) << platform::NameOf(type);
    }
}

TEST_F(QuestsTest, RepeatsGrowUpToTheirCaps) {
    Boot();
    UseQuests(
        "[{type: Horn, param: [5], xp: 10}, {type: HornOneGame, param: [10]}, {type: CrashObstacle, param: "
        "[2, 3]}]",
        "{repeatQuestsTimes: 3, paramsMultiply: 1.5, paramsMaxMultiply: 2, singleRoundParamsMultiply: 1.25, "
        "singleRoundMaxMultiply: 9, scoreMultiply: 2, scoreMaxMultiply: 3}");
    std::vector<int> targets;
    for (const Quest& quest : Quests().RealQuests()) targets.push_back(quest.Target());
    // The nine targets are three passes over the list. The first keeps its figures. After that the
    // factor is the repeat's number times the multiplier, up to the cap, and the product is
    // rounded down: 5 x 1.5 = 7, then 5 x 2 = 10, because 2 x 1.5 = 3 is capped at 2. The one-game
    // quest has its own multiplier and goes 10 x 1.25 = 12, then 10 x 2.5 = 25, well under its cap
    // of 9.
    EXPECT_THAT(targets, ElementsAre(5, 10, 2, 7, 12, 3, 10, 25, 4));
    // Entry 6 opens the third pass. Its experience would grow by 2 x 2 = 4 but is capped at 3, so
    // 10 becomes 30.
    EXPECT_EQ(Quests().RealQuests()[6].xp, 30);
    // The second parameter names the obstacle and must not grow with the target.
    EXPECT_EQ(Quests().RealQuests()[8].param[1], 3);
}

TEST_F(QuestsTest, ForbiddenActsAndTheEndOfARoundClearOnlyUnfinishedQuests) {
    Boot();
    UseQuests(
        "[{type: CoverDistanceWithoutBrake, param: [100]}, {type: CoverDistanceWithoutHorn, param: [50]}, "
        "{type: CoverDistance, param: [500]}]");
    GameController& game = *GameController::Instance;
    int done = 0;
    Quests().OnQuestDone.Subscribe(&game, [&](const Quest&) { ++done; });

    // The first flag marks these metres as braked, so they count for the two quests that allow
    // braking and leave the first at 0.
    game.CoveredDistance(30, true, false, false, false);
    EXPECT_THAT(Progress(), ElementsAre(0, 30, 30));
    // The horn clears the second quest's 30 metres, as it is not finished yet.
    Quests().Horn(false);
    game.CoveredDistance(60, false, false, false, false);
    game.CoveredDistance(10, false, false, false, false);
    Quests().Horn(false);
    // The 60 metres finish the second quest, whose target is 50. From then on it takes no further
    // metres, and the second horn no longer clears it.
    EXPECT_THAT(Progress(), ElementsAre(70, 60, 100));
    EXPECT_EQ(done, 1);

    Quests().GameFinished();
    User::Load("abc");
    // The end of the round clears the unfinished 70 metres of the first quest. The finished one
    // comes back from storage as its target, 50, not the 60 it had reached, and the plain distance
    // quest keeps its 100 for the next round.
    EXPECT_THAT(Progress(), ElementsAre(0, 50, 100));
}

// A wheelie's metres count towards the wheelie quests, and on the pavement or against the traffic towards the
// side-walk ones too; braking towards the brake quests.
TEST_F(QuestsTest, WheelieAndBrakeMetresCountTowardsTheirQuests) {
    Boot();
    UseQuests(
        "[{type: Wheelie, param: [500]}, {type: WheelieInSideWalk, param: [500]}, {type: Brake, param: "
        "[500]}]");
    GameController& game = *GameController::Instance;
    game.CoveredDistance(10, false, true, false, false);
    EXPECT_THAT(Progress(), ElementsAre(10, 0, 0));
    // The third flag is the wheelie, the fourth the pavement and the fifth riding against the
    // traffic. Either of the last two is enough for the side-walk quest, which gains 20 + 5 while
    // the plain one gains both on top of its 10.
    game.CoveredDistance(20, false, true, true, false);
    game.CoveredDistance(5, false, true, false, true);
    EXPECT_THAT(Progress(), ElementsAre(35, 25, 0));
    // Being on the pavement without a wheelie adds nothing to the side-walk quest.
    game.CoveredDistance(7, true, false, true, false);
    EXPECT_THAT(Progress(), ElementsAre(35, 25, 7));
}

// The runner's metres in the chase are never braked; sprinting counts as a wheelie.
TEST_F(QuestsTest, TheRunnersMetresAreNeverBrakedAndHisSprintIsAWheelie) {
    Boot();
    Play("until tappable NormalButton");
    UseQuests(
        "[{type: CoverDistance, param: [500]}, {type: Brake, param: [500]}, {type: Wheelie, param: [500]}]");
    GameController::Instance->currentStory->SetAndSave(12, 0);  // the story's second chase
    GameController::Instance->currentStory->LoadNextRun();
    Play("until tappable PlainStartButton\ntap PlainStartButton\ntry-ride 20");
    EXPECT_GE(Progress()[0], 20);
    EXPECT_EQ(Progress()[1], 0);
    EXPECT_EQ(Progress()[2], 0);
    // Holding the wheelie button is what makes the runner sprint; up to here the third quest has
    // stayed at 0.
    Play("press WheelieButton\nwait 1\nrelease");
    EXPECT_GT(Progress()[2], 5);
    EXPECT_EQ(Progress()[1], 0);
}

// Leaving a run through its pause window ends the round for the quests, as a crash does: a quest of one
// round starts again, and one that was finished is stored so.
TEST_F(QuestsTest, EveryWayOutOfARunEndsTheRoundForTheQuests) {
    Boot();
    Play("until tappable NormalButton");
    enum class Run { Normal, Chase, Delivery };
    const std::pair<Run, const char*> waysOut[] = {
        {Run::Normal, "RestartButton"},   {Run::Normal, "MainMenuButton"},  {Run::Normal, "StoreButton"},
        {Run::Chase, "RestartButton"},    {Run::Chase, "MainMenuButton"},   {Run::Chase, "StoreButton"},
        {Run::Delivery, "RestartButton"}, {Run::Delivery, "MainMenuButton"}};
    for (const auto& [run, button] : waysOut) {
        SCOPED_TRACE(button);
        // UseQuests reads progress back from storage, so without this the result of one way out
        // would carry over into the next pass.
        Play("store TUV-qv0 0.0\nstore TUV-qv1 0.0");
        UseQuests(
            "[{type: CoverDistanceOneGame, param: [500]}, {type: CoverDistance, param: [10]}, {type: Horn, "
            "param: [50]}]");
        if (run == Run::Normal) Scene::LoadGameplay(Environments::Tehran, GameplayTypes::Normal);
        if (run == Run::Chase) {
            GameController::Instance->currentStory->SetAndSave(12, 0);  // the story's second chase
            GameController::Instance->currentStory->LoadNextRun();
        }
        if (run == Run::Delivery) StoryModeGamePlay::Launch(DeliveryType::KavexBox);
        // A delivery gets under way without the start button.
        if (run != Run::Delivery) Play("until tappable PlainStartButton\ntap PlainStartButton");
        // The 20 metres already finish the second quest, yet storage still holds 0 before the
        // pause. The 10 found there afterwards must therefore have been written by leaving the
        // run, and it is the target rather than the distance ridden.
        Play(std::string("try-ride 20\nexpect stored TUV-qv1 == 0\ntap PauseButton\ntap PauseWindow/") +
             button + "\nwait 2");
        EXPECT_EQ(Progress()[0], 0);
        Play("expect stored TUV-qv0 == 0\nexpect stored TUV-qv1 == 10");
    }
}

TEST_F(QuestsTest, CrashesCountByObstacleAndDistanceAndTheTextAgrees) {
    Boot();
    UseQuests(
        "[{type: CrashObstacleAfter, param: [9, 4, 250]}, {type: CrashBetween, param: [9, 251, 300]}, {type: "
        "CrashObstacle, param: [9, 2]}]");
    // The parameters after the target of 9 are obstacle 4 and 250 metres, then the range from 251
    // to 300, then obstacle 2. The crash at 249 is too early for the first two and hits the wrong
    // obstacle for the third. The one at 251 counts for all three, the one at 300 for the range
    // alone, whose ends are both included, and the one at 301 for none.
    Quests().Crash(249, {4});
    Quests().Crash(251, {2, 4});
    Quests().Crash(300, {});
    Quests().Crash(301, {3});
    EXPECT_THAT(Progress(), ElementsAre(1, 2, 1));

    const auto& names = Quests().GetNode().Require<QuestTextTranslator>();
    // Obstacle 4 must appear by name, while 250 and 9 are a distance and a count and must not be
    // looked up as obstacles.
    EXPECT_THAT(Quests().Item(0).GetDescriptionText(),
                testing::AllOf(testing::HasSubstr(names.GetObstacleName(4)), testing::HasSubstr("250"),
                               testing::Not(testing::HasSubstr(names.GetObstacleName(250))),
                               testing::Not(testing::HasSubstr(names.GetObstacleName(9)))));
    // Only the obstacle is named: the figures stay figures.
    EXPECT_THAT(Quests().Item(1).GetDescriptionText(),
                testing::AllOf(testing::HasSubstr("251"), testing::HasSubstr("300"),
                               testing::Not(testing::HasSubstr(names.GetObstacleName(251)))));
}

TEST_F(QuestsTest, EachNearMissCountsOnceAndByWhatWasPassed) {
    Boot();
    UseQuests(
        "[{type: NearMiss, param: [9]}, {type: NearMissOneGame, param: [9]}, {type: NearMissObstacle, param: "
        "[9, "
        "4]}]");
    Quests().NearMiss({4});
    // Passing two things at once is still one near miss, and the obstacle quest asks only that its
    // own number is among them. The empty list counts for the two general quests.
    Quests().NearMiss({2, 4});
    Quests().NearMiss({});
    EXPECT_THAT(Progress(), ElementsAre(3, 3, 2));
}

TEST_F(QuestsTest, ARefillSkipsWhatClashesAndEndsWhenNothingFits) {
    Boot();
    // The closing bracket is left off so that the second list can add one more quest to the same
    // start.
    const std::string start =
        "[{type: Horn, param: [1]}, {type: Wheelie, param: [9]}, {type: Crash, param: [9]}, {type: "
        "WheelieOneGame, param: [9]}, {type: AvoidAmbulance, param: [1]}, {type: Brake, param: [9], "
        "isNotAvailable: true}";
    UseQuests(start + "]");
    Quests().Horn(false);
    Quests().MakeNewQuests();
    // Nothing can follow the finished horn quest: the fourth and fifth quests clash with those
    // held, and the last is unavailable. Horn keeps its slot but must no longer count as
    // completed, or it could be paid again.
    EXPECT_THAT(Types(), ElementsAre(Horn, Wheelie, Crash));
    EXPECT_FALSE(Quests().HasCompletedQuest());

    UseQuests(start + ", {type: NearMiss, param: [9]}]");
    Quests().Horn(false);
    Quests().MakeNewQuests();
    EXPECT_THAT(Types(), ElementsAre(NearMiss, Wheelie, Crash));
}

// The list goes on from the furthest quest held, in a game started again too, so done quests do not come back
// before the rest of the list has had its turn.
TEST_F(QuestsTest, ANewQuestFollowsTheFurthestOneHeldAfterARestart) {
    Boot("store TUV-q0 3\nstore TUV-q1 4\nstore TUV-q2 5");
    UseQuests(
        "[{type: Crash, param: [9]}, {type: Brake, param: [9]}, {type: Crash, param: [8]}, {type: Horn, "
        "param: "
        "[1]}, {type: NearMiss, param: [9]}, {type: Wheelie, param: [9]}, {type: "
        "TakePassengersToDestination, "
        "param: [9]}]");
    ASSERT_THAT(Types(), ElementsAre(Horn, NearMiss, Wheelie));
    Quests().Horn(false);
    Quests().MakeNewQuests();
    // The slots hold entries 3, 4 and 5, so the search goes on at 6. A search from the top of the
    // list would have found Crash, which is free to be taken as well.
    EXPECT_THAT(Types(), ElementsAre(TakePassengersToDestination, NearMiss, Wheelie));
}

TEST_F(QuestsTest, StoredQuestsThatTheListLacksFallBack) {
    Boot("store TUV-q0 9999\nstore TUV-qv0 70.0\nstore TUV-q1 1\nstore TUV-qv1 2.0\nstore TUV-q2 -4");
    // Each takes the first quest that no slot holds.
    EXPECT_TRUE(Quests().IsQuestActive(0) && Quests().IsQuestActive(1) && Quests().IsQuestActive(2));
    // Entry 1 exists and keeps its stored progress of 2. The 70 stored for slot 0 belonged to an
    // entry that does not exist, and must not pass to the quest that takes its place.
    EXPECT_THAT(Progress(), ElementsAre(0, 2, 0));
}

TEST_F(QuestsTest, ThePanelShowsSeveralTitlesPassedThatWereStoredWithTheNewQuestsBeforeItOpened) {
    Boot();
    UseQuests(
        "[{type: Horn, param: [1], xp: 200}, {type: Crash, param: [9]}, {type: HornOneGame, param: [1], xp: "
        "100}, {type: Brake, param: [9]}, {type: Wheelie, param: [9]}]");
    // One horn finishes both horn quests, worth 200 + 100, which is enough to pass two titles at
    // once.
    Quests().Horn(false);
    OpenPanel();
    // This is read straight after the panel opens, so a game closed while it plays loses neither
    // the reward nor the new quests. Slot 0 already holds entry 3, the first one after those held.
    Play("expect stored TUV-_xp == 300\nexpect stored TUV-_level == 2\nexpect stored TUV-q0 == 3");
    // Each window names the title that it brings, in turn.
    for (int title = 1; title <= 2; ++title) {
        Play("until shown NewNicknameWindow within 10");
        EXPECT_EQ(NodeAt("NewNicknameWindow/NewTitle").Require<platform::Text>().GetText(),
                  NickNameSettings::Instance->NicknameOf(title).title.Shaped());
        const auto& hand = NodeAt("QuestsDonePanel/Clipboard/Board").Require<platform::Animator>();
        EXPECT_EQ(hand.Speed(), 0) << "the hand that strikes the quests out waits behind the window";
        Play("tap AcceptButton\nuntil hidden NewNicknameWindow within 2");
        EXPECT_EQ(hand.Speed(), 1);
    }
    Play("until text NewSheet/Heading \"مأموریت‌های تازه\" within 10");  // "new quests", over
                                                                                         // the sheet that
                                                                                         // brings them
    Play("tap-at 500 0\nuntil shown NextButton");
    EXPECT_EQ(platform::Time::Scale(), 1);
    Play("tap NextButton\nuntil hidden QuestsDonePanel within 2");
    // The same totals as were stored at the start: playing the panel through must not pay a second
    // time.
    EXPECT_EQ(Me().Xp(), 300);
    EXPECT_EQ(Me().Level(), 2);
}

TEST_F(QuestsTest, TheBarFillsWithTheExperienceThatTheQuestsAdd) {
    Boot("store TUV-_xp 10");
    UseQuests(
        "[{type: Horn, param: [1], xp: 50}, {type: Crash, param: [9], xp: 40}, {type: Brake, param: [9], xp: "
        "30}, {type: Wheelie, param: [9]}]");
    Quests().Horn(false);
    OpenPanel();
    // The finished quest is struck through, and later replaced; only it pays.
    Play(
        "until shown NewSheet/Line1/Stroke within 10\nexpect hidden NewSheet/Line2/Stroke\nuntil shown "
        "NextButton within 10\nexpect hidden NewSheet/Line1/Stroke");
    // 10 + 50: the unfinished quests' 40 and 30 are not added.
    EXPECT_EQ(Me().Xp(), 60);
    EXPECT_FLOAT_EQ(NodeAt("XpBar").Require<platform::Slider>().GetValue(), 60);

    // The finished quest's line now holds its successor, stamped new; the others are left as they were.
    const auto words = [](const char* line) {
        return NodeAt(std::string("NewSheet/") + line + "/Words").Require<platform::Text>().GetText();
    };
    EXPECT_EQ(Quests().Item(0).type, Wheelie);
    // The sheet breaks its text at 40 characters, so the expected text is broken the same way
    // before the two are compared.
    EXPECT_EQ(words("Line1"), Trim(MathHelper::BreakIntoLines(Quests().Item(0).GetDescriptionText(), 40)));
    Play("expect shown NewSheet/Line1/Stamp\nexpect hidden NewSheet/Line2/Stamp");
}

// The pause window's rows: a finished quest is ticked and says nothing of what is left.
TEST_F(QuestsTest, ARowTicksAFinishedQuestAndTellsWhatIsLeftOfOneUnderWay) {
    Boot();
    UseQuests("[{type: Horn, param: [1]}, {type: Crash, param: [9]}, {type: Wheelie, param: [9]}]");
    Quests().Horn(false);
    Quests().Crash(10, {});
    auto& finished = Spawn<QuestSlot>("economy/quest_slot");
    finished.SetQuest(0);
    EXPECT_TRUE(finished.IsQuestDone());
    EXPECT_TRUE(finished.GetNode().Find("Tick")->IsShown());
    EXPECT_EQ(finished.GetNode().Find("ToGo")->Require<platform::Text>().GetText(), "");

    auto& underWay = Spawn<QuestSlot>("economy/quest_slot");
    underWay.SetQuest(1);
    EXPECT_FALSE(underWay.IsQuestDone());
    EXPECT_FALSE(underWay.GetNode().Find("Tick")->IsShown());
    // One crash out of nine leaves 8 to go.
    EXPECT_THAT(underWay.GetNode().Find("ToGo")->Require<platform::Text>().GetText(),
                testing::HasSubstr("8"));
}

TEST_F(QuestsTest, SkipTapsSpeedThePanelUpStepByStepUntilItsEnd) {
    Boot();
    UseQuests("[{type: Horn, param: [1], xp: 50}, {type: Crash, param: [9]}, {type: Brake, param: [9]}]");
    Quests().Horn(false);
    QuestsDonePanel& panel = OpenPanel();
    std::vector<float> speeds;
    // The scale is read after each tap, as a single reading at the end would miss the steps: the
    // first tap doubles the speed, the second leaves it there and the third doubles it again.
    for (int tap = 0; tap < 3; ++tap) {
        Play("tap QuestsDonePanel/SkipButton");
        speeds.push_back(platform::Time::Scale());
    }
    EXPECT_THAT(speeds, ElementsAre(2, 2, 4));
    Play("until shown NextButton within 10\ntap NextButton");
    // The scale belongs to the whole game, so closing the panel has to bring it back to 1 or play
    // would go on at four times the speed.
    EXPECT_EQ(platform::Time::Scale(), 1);

    // Opened again, after the next round, it takes no skip at first: that tap was meant for what came before.
    panel.Activate(Quests().PayFinishedQuests());
    EXPECT_FALSE(NodeAt("QuestsDonePanel/SkipButton").Require<platform::Button>().IsInteractable());
    Play("until tappable QuestsDonePanel/SkipButton within 3");
}

TEST_F(QuestsTest, EachRoundStartedAndEachPassengerSetDownCountOnce) {
    Boot();
    UseQuests(
        "[{type: TakePassengersToDestination, param: [5]}, {type: TakePassengersToDestinationOneGame, param: "
        "[5]}, {type: PlayGames, param: [5]}]");
    GameController& game = *GameController::Instance;
    game.GameStarted();
    game.TookPassengersToDestination();
    game.TookPassengersToDestination();
    game.GameStarted();
    // The second start counts for PlayGames but leaves the one-game quest at 2: starting a round
    // clears nothing, which is the work of GameFinished.
    EXPECT_THAT(Progress(), ElementsAre(2, 2, 2));
}

TEST_F(QuestsTest, EachHornCountsOnce) {
    Boot();
    UseQuests("[{type: Horn, param: [5]}, {type: HornOneGame, param: [5]}, {type: PlayGames, param: [5]}]");
    Quests().Horn(false);
    Quests().Horn(false);
    EXPECT_THAT(Progress(), ElementsAre(2, 2, 0));
}

TEST_F(QuestsTest, TheLevelStopsAtTheLastTitle) {
    // The stored level lies beyond the last title, and the progress of 9999 makes the first quest
    // count as finished, so there is something to pay.
    Boot("store TUV-_level 999\nstore TUV-_xp 999999\nstore TUV-qv0 9999.0");
    OpenPanel();
    Play("until shown NextButton within 10");
    EXPECT_EQ(Me().Level(), NickNameSettings::Instance->LastLevel());
    // The level is brought back to the last title, yet the experience keeps growing past it.
    EXPECT_GT(Me().Xp(), 999999);
}

TEST_F(QuestsTest, NoticesWaitTheirTurn) {
    Boot();
    // The target of 77 appears in the second notice's text, which lets the script tell the two
    // notices apart.
    UseQuests("[{type: Horn, param: [1]}, {type: MakeMoney, param: [77]}, {type: Crash, param: [9]}]");
    Quests().Horn(false);
    Me().AddCoins(80);
    Play(
        "expect not text QuestDoneNotifier 77\nuntil text QuestDoneNotifier 77 within 4\nuntil hidden "
        "QuestDoneNotifier within 4");
}

TEST_F(QuestsTest, ANoticeMakesWayForAStoppedGameAndComesBackAfterIt) {
    Boot();
    UseQuests("[{type: Horn, param: [1]}, {type: MakeMoney, param: [77]}, {type: Crash, param: [9]}]");
    Quests().Horn(false);
    GameController::Instance->StopEverything();
    // The money quest is finished while the game is stopped, so its notice has to be kept for
    // later rather than dropped.
    Me().AddCoins(80);
    Play("wait 1\nexpect hidden QuestDoneNotifier");
    GameController::Instance->ResumeEverything();
    // The interrupted horn notice comes back first, and the one with 77 follows it.
    Play(
        "until shown QuestDoneNotifier within 1\nexpect not text QuestDoneNotifier 77\nuntil text "
        "QuestDoneNotifier 77 within 4");
}

TEST_F(QuestsTest, TheOtherNoticeGoesStraightOnToTheNextText) {
    Boot();
    platform::Content::Provide("templates", "notice", R"(
name: Notice
shown: false
Animator: {machine: economy/notice}
QuestCompleteWindow: {myAnimator: ., descText: Words, waitTime: 1}
children: [{name: Trophy}, {name: Words, Box: {}, Text: {}}]
)");
    auto& notice = Spawn<QuestCompleteWindow>("notice");
    notice.Activate("first");
    // The second text arrives while the first is still up and must wait instead of replacing it.
    notice.Activate("second");
    Play("expect text Notice first\nuntil not text Notice first within 2\nexpect text Notice second");
    // The second text gets its own full second, counted from the moment it appears: the notice is
    // still there after 0.9 and goes soon afterwards.
    Play("wait 0.9\nexpect shown Notice\nuntil hidden Notice within 1");
}

TEST_F(QuestsTest, ARetiredQuestLeavesItsSlotWithoutTakingAFinishedOneAlong) {
    Boot("store TUV-qv0 9.0");
    UseQuests(
        "[{type: Horn, param: [9]}, {type: Crash, param: [9], isNotAvailable: true}, {type: Brake, param: "
        "[9]}, "
        "{type: Wheelie, param: [9]}, {type: NearMiss, param: [9]}]");
    // The retired Crash would have had the second slot. Brake is held by the third, so the second
    // takes Wheelie, the next one free, and the finished Horn stays where it is, still waiting to
    // be paid.
    EXPECT_THAT(Types(), ElementsAre(Horn, Wheelie, Brake));
    EXPECT_TRUE(Quests().HasCompletedQuest());
}

}  // namespace
}  // namespace zarvo
