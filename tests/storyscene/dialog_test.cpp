#include "platform/content/template.h"
#include "platform/ui/text.h"
#include "shell/game_controller.h"
#include "support/game_test.h"

namespace {

using namespace zarvo;

using DialogTest = GameTest;

TEST_F(DialogTest, ALineAppearsFromItsRightEndAndATapCompletesItBeforeGoingOn) {
    Boot();
    int endings = 0;
    GameController& game = *GameController::Instance;
    game.LoadConversation(platform::Template("road_story/conversations/mother_calls"),
                          {&game, [&] { ++endings; }});
    Play("until shown Right/Line\nwait 0.8");
    const auto& line = NodeAt("Right/Line").Require<platform::Text>();
    const std::string begun = line.GetText();
    Play("tap DialogScreen\nwait 1\nexpect hidden Me");
    const std::string firstRow = line.GetText().substr(0, line.GetText().find('\n'));
    EXPECT_THAT(firstRow, testing::EndsWith(begun));
    EXPECT_GT(firstRow.size(), begun.size());
    EXPECT_FALSE(begun.empty());

    Play("tap DialogScreen\nuntil shown Left/Me within 1\nexpect hidden Right/Line");
    Play("while scene Dialog within 20\nkey Space\nend");
    EXPECT_EQ(endings, 1);
}

}  // namespace
