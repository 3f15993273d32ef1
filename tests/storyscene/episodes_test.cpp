/*
 * Plays the episodes from their checkpoints and checks where the story stands afterwards and which
 * events it holds. PlayUntil takes turns between answering what is on screen and, once the courier
 * is free, sending him to an active point, so no checkpoint needs a script of its own. The
 * remaining tests move StoryData directly, to reach its limits without playing up to them.
 */
#include "platform/core/trigger_area.h"
#include "storyscene/events/event_manager.h"
#include "storyscene/points/interactive_point.h"
#include "storyscene/points/story_ip_visual.h"
#include "support/story_test.h"

namespace zarvo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class EpisodesTest : public StoryTest {
protected:
    // Does whatever the episode offers, saying yes to everything, until the condition holds.
    bool PlayUntil(const std::function<bool()>& isDone) {
        // The waits alone add up to 600 * 0.2 = 120 seconds, so a story that is stuck ends in
        // false and not in an endless loop.
        constexpr int kMostMoves = 600;
        for (int move = 0; move < kMostMoves && !isDone(); ++move) {
            Play(
                "tap-if-shown Talk\ntap-if-shown ShopPage/BuyButton\n"
                "tap-if-shown Question1\ntap-if-shown Question2\ntap-if-shown Question3\nwait 0.2");
            // The condition is asked again because the taps above may have met it; a further step
            // would already act on the next checkpoint.
            if (!isDone() && IsFree()) GoToNextPoint();
        }
        return isDone();
    }

    // On foot, so a point in another place is never reached.
    static void GoToNextPoint() {
        // Place() counts episodes from 0 and the nodes from 1, so episode 0 looks under
        // Story/Episode1.
        for (const auto& point : NodeAt(platform::Format("Story/Episode{}", Place().first + 1))
                                     .GetAllInChildren<InteractivePoint>()) {
            if (!point->IsActive()) continue;
            // A marker is clicked if the point has one, otherwise he walks into its zone. A point
            // with neither is passed over and the search goes on.
            if (point->Visual) return point->Visual->OnClick();
            if (point->ZoneCollider) return Courier().MoveToPos(point->GetPos().x, {});
        }
    }
};

class RestartTest : public EpisodesTest, public testing::WithParamInterface<int> {};

TEST_P(RestartTest, EveryCheckPointLeadsOnAndFiresExactlyWhatItsRecordHolds) {
    const int episode = GetParam();
    StartAt(episode, 0);
    const int count = std::ssize(StoryData::Instance->Episodes[episode].CheckPoints);
    for (int checkPoint = 0; checkPoint < count; ++checkPoint) {
        SCOPED_TRACE(checkPoint);
        StartAt(episode, checkPoint);
        Play("expect hidden Film\nexpect hidden MessageBox");
        EXPECT_FALSE(StoryData::Instance->GetCurrentCheckpoint().InGameTask.IsEmpty());

        // At the very end of the story the place no longer changes, so a message box counts as
        // moving on too.
        const auto hasMovedOn = [&] {
            return Place() != std::pair(episode, checkPoint) || NodeAt("MessageBox").IsShown();
        };
        ASSERT_TRUE(PlayUntil(hasMovedOn));
        Play("wait 4");  // for a figure that is still on its way
        // The bound is one past the checkpoint just played, so that its own events are included.
        // Order does not matter here.
        EXPECT_THAT(
            EventManager::Instance->Events,
            UnorderedElementsAreArray(StoryData::Instance->GetEpisodeEvents(episode, checkPoint + 1)));
    }
    Play(platform::Format("expect stored TUV-Episode{}IsDone == 1", episode + 1));
}

INSTANTIATE_TEST_SUITE_P(Episodes, RestartTest, testing::Range(0, 3));

TEST_F(EpisodesTest, AStoredPlaceOutsideTheEpisodesIsClamped) {
    StartAt(7, 99);
    EXPECT_TRUE(StoryData::Instance->IsEnd());
    StartAt(0, 99);
    // Episode 0 has 16 checkpoints, so 99 falls back to index 15.
    EXPECT_EQ(Place(), std::pair(0, 15));
    StartAt(-1, -4);
    EXPECT_EQ(Place(), std::pair(0, 0));
    Play("until tappable WakeUpMarker");
}

TEST_F(EpisodesTest, ReachingPastAnEpisodesLastCheckPointLeadsIntoTheNextAndTheStoryStopsAtItsEnd) {
    StartAt(0, 0);
    StoryData& story = *StoryData::Instance;
    std::vector<std::pair<int, int>> raised;
    story.OnReachCheckPoint.Subscribe(
        &story, [&raised](int episode, int checkPoint) { raised.emplace_back(episode, checkPoint); });
    const int lastEpisode = static_cast<int>(story.Episodes.size()) - 1;
    const auto lastOf = [&story](int episode) {
        return static_cast<int>(story.Episodes[episode].CheckPoints.size()) - 1;
    };
    // One step inside an episode, one over its edge, from (0, 15) to (1, 0), and one at the very
    // end, where the place stays the same.
    const std::pair<int, int> kCases[][2] = {
        {{0, 3}, {0, 4}},
        {{0, lastOf(0)}, {1, 0}},
        {{lastEpisode, lastOf(lastEpisode)}, {lastEpisode, lastOf(lastEpisode)}}};
    for (const auto& [from, to] : kCases) {
        SCOPED_TRACE(platform::Format("from {}, {}", from.first, from.second));
        story.Play(from.first, from.second);
        story.ReachCheckPoint(false);
        EXPECT_EQ(Place(), to);
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(raised.back(), to);
        raised.clear();
    }
    // Relies on the last case above having left the story at its end.
    EXPECT_TRUE(story.IsEnd());
    StartAt(0, 0);
    EXPECT_EQ(Place(), std::pair(0, 0));
}

TEST(CheckPointDataTest, RecordsEachNameOnceAndReplaysOnlyEarlierCheckPoints) {
    CheckPointData record{.Name = "E"};
    record.AddEvent(0, "NotRecording");
    record.Recording = true;
    record.AddEvent(2, "Late");
    record.AddEvent(0, "Early");
    // Spaces and case are ignored, so this is "Late" again and keeps checkpoint 2. Moved to 1, it
    // would turn up in GetEvents(2) below.
    record.AddEvent(1, " LATE ");
    record.AddEvent(2, "Later");
    EXPECT_THAT(record.GetEvents(2), ElementsAre("Early"));
    // Names come in the order they were recorded, not by checkpoint: "Late" from 2 stands before
    // "Early" from 0.
    EXPECT_THAT(record.GetEvents(3), ElementsAre("Late", "Later", "Early"));
}

}  // namespace

}  // namespace zarvo
