/*
 * Taps through the shared message box and counts the answers its callbacks bring. Closing the box
 * counts as a no, only YesButton runs the yes answer, and a message's callback may open the box
 * anew.
 */
#include "shell/windows/common_ui.h"
#include "shell/windows/message_box.h"
#include "support/game_test.h"

namespace zarvo {
namespace {

using Windows = GameTest;

TEST_F(Windows, OnlyTheMessageBoxsYesMeansYes) {
    Boot();
    MessageBox& box = *CommonUI::Instance->messageBox;
    platform::Object owner;
    int yes = 0, no = 0;
    const auto ask = [&] { box.Ask("?", {&owner, [&] { ++yes; }}, {&owner, [&] { ++no; }}); };

    ask();
    Play("tap MessageBox/CloseButton\nuntil hidden MessageBox within 1");
    ask();
    Play("tap NoButton\nuntil hidden MessageBox within 1");
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 2);
    ask();
    Play("tap YesButton\nuntil hidden MessageBox within 1");
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 2);

    // A message's one answer is its close too; and what it runs may open the box again.
    int closed = 0;
    box.Show("!", {&owner, [&] {
                       if (++closed == 1) box.Show("!!", {});
                   }});
    // The first close makes closed 1 and opens the second message, whose OkButton has no callback,
    // so the count stays at 1.
    Play(
        "tap MessageBox/CloseButton\nexpect shown MessageBox\ntap OkButton\nuntil hidden MessageBox within "
        "1");
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace zarvo
