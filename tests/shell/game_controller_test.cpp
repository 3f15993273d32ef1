/*
 * Checks that the events of a run reach the quests and the game-over menu with the right figures.
 * StartRunWithQuests boots the game, swaps its quests for the test's and starts a run; the tests
 * then let the rider crash into an obstacle or feed figures to the GameController directly. Quests
 * and Game go through singletons, so they need the boot first.
 */
#include "shell/game_controller.h"
#include "economy/quests/quest_manager.h"
#include "platform/content/schema.h"
#include "support/run_test.h"

namespace zarvo {
namespace {

class Relays : public RunTest {
protected:
    static QuestManager& Quests() { return *QuestManager::Instance; }
    static GameController& Game() { return *GameController::Instance; }

    // The player's quests become the test's own, before the run that is to advance them.
    void StartRunWithQuests(const std::string& list) {
        Boot();
        platform::Schema::Fill(
            Quests(), platform::Value::Parse("{repeatQuestsTimes: 1, quests: " + list + "}", "test"), {});
        User::Load("abc");
        StartRun();
    }

    // Reads three quests, so the list given must have at least that many.
    static std::array<float, 3> Progress() {
        return {Quests().Item(0).progress, Quests().Item(1).progress, Quests().Item(2).progress};
    }
};

TEST_F(Relays, ACrashReachesTheQuestsWithWhatWasHitAndHowFarHeCame) {
    StartRunWithQuests(
        "[{type: CrashObstacle, param: [9, 1]}, {type: CrashObstacle, param: [9, 0]}, {type: CrashBetween, "
        "param: [9, 240, 260]}]");
    // The middle of 240 to 260, so the little he rides before the bin doesn't leave the range. Of
    // the two obstacle quests only the one with 1, the bin's number, advances.
    HUD::Instance->SetDistanceCovered(250);
    Put("Bin", 1);  // the second of the street's obstacles
    Play("until rider crashed within 2");
    EXPECT_THAT(Progress(), testing::ElementsAre(1, 0, 1));
}

TEST_F(Relays, TheGameOverShowsEveryFigureOfTheRound) {
    StartRunWithQuests(
        "[{type: Crash, param: [1]}, {type: Horn, param: [9]}, {type: Wheelie, param: [9999]}]");
    const GameSession& session = Game().gameSession;
    ASSERT_TRUE(session.IsCounting());
    // Round figures, whatever he has ridden before them.
    Game().CoveredDistance(2500 - 750 - session.Distance(), false, false, false, false);
    // The 1750 before it and these 300 and 450 make 2500, shown as 2/5 thousand. The flags put the
    // 300 under Braked and the 450 under Wheelies.
    Game().CoveredDistance(300, true, false, false, false);
    Game().CoveredDistance(450, false, true, false, false);
    // Brings the time to 75 seconds in all, shown as 15 and 1 minute.
    Game().PlayedForTime(75 - session.Time());
    Game().EarnedMoney(12);
    Hero().Crash(nullptr);  // which finishes the first quest
    Play(R"(include shared/game-over.play
            expect text GameOverMenu/Ridden 2/5
            expect text GameOverMenu/Collected 12
            expect text GameOverMenu/Duration 15
            expect text GameOverMenu/Duration 1
            expect text GameOverMenu/Wheelies 450/0
            expect text GameOverMenu/Braked 300/0
            expect text GameOverMenu/Finished 1)");
}

}  // namespace
}  // namespace zarvo
