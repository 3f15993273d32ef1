#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/content/content.h"
#include "platform/content/template.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "storyscene/dialog/dialog_side.h"
#include "support/game_test.h"

namespace {

using namespace zarvo;

// Mother's phone call, in the two-sided dialogue.
class DialogTest : public GameTest {
protected:
    void CallMother() {
        Boot();
        GameController& game = *GameController::Instance;
        game.LoadConversation(platform::Template("road_story/conversations/mother_calls"),
                              {&game, [this] { ++endings; }});
    }

    int endings = 0;
};

TEST_F(DialogTest, ALineAppearsFromItsRightEndAndATapCompletesItBeforeGoingOn) {
    CallMother();
    Play("until shown Right/Line\nwait 0.8");
    const auto& line = NodeAt("Right/Line").Require<platform::Text>();
    const std::string begun = line.GetText();
    Play("tap DialogScreen\nwait 1\nexpect hidden Me");
    const std::string firstRow = line.GetText().substr(0, line.GetText().find('\n'));
    EXPECT_THAT(firstRow, testing::EndsWith(begun));
    EXPECT_GT(firstRow.size(), begun.size());
    EXPECT_FALSE(begun.empty());

    Play("tap DialogScreen\nuntil shown Left/Me within 1\nexpect hidden Right/Line");
    // The courier's portrait goes when the other speaker answers.
    Play("wait 3\ntap DialogScreen\nuntil shown Right/Line within 2\nexpect hidden Me");
    Play("while scene Dialog within 20\nkey Space\nend");
    EXPECT_EQ(endings, 1);
}

// A call with nothing to say ends at once.
TEST_F(DialogTest, ACallWithoutLinesEndsAtOnce) {
    Boot();
    platform::Content::Provide("templates", "silent_call",
                               "name: Conversation\nConversation: {dialogs: []}\n");
    GameController& game = *GameController::Instance;
    game.LoadConversation(platform::Template("silent_call"), {&game, [this] { ++endings; }});
    Play("wait 2\nexpect not scene Dialog");
    EXPECT_EQ(endings, 1);
}

// In the call the courier's portrait wears what the player chose.
TEST_F(DialogTest, TheCouriersPortraitWearsTheChosenShirt) {
    CallMother();
    User::CurrentUser->ItemSelected(StoreCategories::Shirts, 1);
    Play("until shown Right/Line\ntap DialogScreen\nwait 1\ntap DialogScreen\nuntil shown Left/Me within 1");
    EXPECT_EQ(NodeAt("Left/Me").Find("Shirt")->Require<platform::Image>().GetPicture(),
              platform::Picture::Find("clothes/shirt_football/torso"));
}

// The first line has two rows and a voice. Typing goes from one row to the next and stops there, so the next
// tap goes on rather than completing it again.
TEST_F(DialogTest, ALineIsHeardAndTypedThroughAllItsRowsAndTheNextTapGoesOn) {
    CallMother();
    Play("until shown Right/Line\nwait 0.5");
    const auto& voice = NodeAt("Right/Bubble").Require<platform::AudioSource>();
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(voice.Clip().Name(), "voice/mother/mother_calls_1");

    player.Wait(voice.Clip().Length());
    // "Where are you, dear?" and, on the next row, "tonight" and, to its last letter, "proposing!".
    Play("expect text Right/Line مادر\nexpect text Right/Line امشب\nexpect text Right/Line خواستگاری!");
    EXPECT_EQ(std::ranges::count(NodeAt("Right/Line").Require<platform::Text>().GetText(), '\n'), 1);
    Play("tap DialogScreen\nuntil shown Left/Me within 1");
}

// A tap while the speaker is still coming in opens the bubble with the whole line at once. A hurried bubble
// is hurried for that line only.
TEST_F(DialogTest, ATapWhileTheSpeakerComesInShowsTheWholeLineAndHurriesOnlyThatLine) {
    CallMother();
    Play("until tappable DialogScreen\nexpect hidden Right/Line\ntap DialogScreen");
    // "Where are you, dear?" and, on the next row, "tonight".
    Play("expect shown Right/Line\nexpect text Right/Line مادر\nexpect text Right/Line امشب");
    const auto& bubble = NodeAt("Right/Bubble").Require<platform::Animator>();
    EXPECT_GT(bubble.Speed(), 1) << "the bubble's opening is hurried to its end";

    // The courier's line, completed and left; the mother's next bubble opens at its own pace.
    Play(
        "tap DialogScreen\nuntil shown Left/Line within 2\ntap DialogScreen\ntap DialogScreen\nuntil shown "
        "Right/Line");
    EXPECT_EQ(bubble.Speed(), 1);
}

// A speaker hurried in by a tap is hurried for that line only: she leaves at her own pace, and when she says
// her next line without leaving, her figure moves at its own pace again.
TEST_F(DialogTest, ASpeakerHurriedInByATapLeavesAndSpeaksOnAtHerOwnPace) {
    CallMother();
    Play("until tappable DialogScreen\ntap DialogScreen");
    const auto& mother = NodeAt("Right").Require<platform::Animator>();
    EXPECT_GT(mother.Speed(), 1);
    Play("tap DialogScreen\nuntil shown Left/Line within 2");
    EXPECT_EQ(mother.Speed(), 1) << "she leaves at her own pace";

    // Her fifth line is followed by another of hers.
    Play("while not text Right/Line دوازده within 30\ntap DialogScreen\nwait 0.5\nend");
    NodeAt("Right").Require<DialogSide>().Skip();
    ASSERT_GT(mother.Speed(), 1);
    Play("tap DialogScreen\nuntil text Right/Line خامه within 2");
    EXPECT_EQ(mother.Speed(), 1);
}

// A second tap that comes while one speaker leaves and the next has not come in, or while the last leaves, is
// lost: every line is still said, and the conversation ends once.
TEST_F(DialogTest, ATapBetweenSpeakersOrAfterTheLastLineIsLost) {
    CallMother();
    // A word of each line, and its side: the mother on the right, the courier on the left.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"Right", "امشب"},   {"Left", "مبارکه"}, {"Right", "یخچال"}, {"Left", "فهمیدی"},
        {"Right", "دوازده"}, {"Right", "خامه"},  {"Left", "خیالت"}};
    std::pair<std::string, std::string> last;
    for (const auto& [side, word] : lines) {
        SCOPED_TRACE(word);
        Play(platform::Format("until text {}/Line {} within 10", side, word));
        if (last.first == side)
            Play(platform::Format("expect not text {}/Line {}", side,
                                  last.second));  // the bubble holds one line
        last = {side, word};
        const auto& speaker = NodeAt(side).Require<DialogSide>();
        ASSERT_TRUE(player.WaitUntil([&] { return !speaker.IsAnimating(); }, 10));
        Play("tap DialogScreen\ntap-at 0 0");
    }
    EXPECT_FALSE(NodeAt("Left").Require<platform::Animator>().GetBool("in")) << "the last speaker leaves";
    Play("tap-at 0 0\nwait 2\nexpect not scene Dialog");
    EXPECT_EQ(endings, 1);
}

}  // namespace
