/*
 * Types a code on the menu's phone, dials it, and follows the reply that a loopback server gives
 * at /gifts through to the coins paid or the failure shown. ServicesTest supplies the server and
 * Await, which keeps stepping the game while the wall clock runs; GiftsTest adds the way to the
 * phone. Replies may be swapped between calls, but edits and the service address must be set
 * before the launch, which writes them into the templates.
 */
#include "economy/store/store_categories.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"
#include "services/gifts/gift_section.h"
#include "services/gifts/gifts_window.h"
#include "services/services_test.h"

namespace zarvo {
namespace {

class GiftsTest : public ServicesTest {
protected:
    // The code is left empty. Dialling sends a request even then, so tests that care about the
    // reply alone type nothing.
    void PickUpThePhone() {
        Launch();
        GoTo(Scenes::MainMenu);
        Play("tap PhoneButton");
    }
};

TEST_F(GiftsTest, ACodePaysCoinsAndTheBikeOnce) {
    // Case and blanks around the first word don't matter. The first record has 500 coins and two
    // lines of reason, the second has no reason; each tap on CollectButton takes one of them.
    ServeList("/gifts", "  DONE |-1|500|Happy Nowruz 1405|عیدی Sara|---|-6|0|---|");
    Launch();
    GoTo(Scenes::MainMenu);
    GoTo(Scenes::MainMenu);
    Play("tap PhoneButton\ntap KeyStar\ntap Key7");
    const auto& tone = NodeAt("DialTone").Require<platform::AudioSource>();
    EXPECT_TRUE(tone.IsPlaying());
    EXPECT_FLOAT_EQ(tone.Pitch(), 0.955f);
    // The screen goes from *7 to *73, back to *7, then to *7#. The request below carries that code
    // with * and # escaped as %2A and %23.
    Play("key 3\ntap BackSpaceButton\ntap KeyHash\nexpect text Code *7#\ntap DialButton");
    Await("shown CollectButton");
    Play("expect hidden Calling\nexpect shown GiftsWindow/CloseButton");
    EXPECT_EQ(server.RequestsTo("/gifts").at(0).body, "email=%2A7%23");
    // Latin words and numbers in a reason read as they were typed, beside Persian or not.
    const std::string reason = NodeAt("Reason").Require<platform::Text>().GetText();
    EXPECT_THAT(reason, testing::StartsWith("Happy Nowruz 1405\n"));
    EXPECT_THAT(reason, testing::HasSubstr("Sara"));

    Play("expect text ItemName 500\ntap CollectButton\ntap CollectButton\nuntil hidden GiftsWindow within 1");
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(User::CurrentUser->HasItem(StoreCategories::Bikes, 16));
    EXPECT_TRUE(User::CurrentUser->IsItemSelected(StoreCategories::Bikes, 16));

    ServeList("/gifts", "used");
    // Of 21 presses the last is refused, so twenty digits are sent.
    Play("tap ResetButton\nrepeat 21\nkey 1\nend\nexpect log \"screen is full\"\ntap DialButton");
    Await("shown NoGifts");
    EXPECT_EQ(server.RequestsTo("/gifts").at(1).body, "email=" + std::string(20, '1'));
}

// A key that changes nothing on the screen makes no sound either.
TEST_F(GiftsTest, ThePhoneSoundsOnlyWhenTheScreenChanges) {
    PickUpThePhone();
    auto& tone = NodeAt("DialTone").Require<platform::AudioSource>();
    // The tone is stopped first, or one left over from an earlier press would count as this one's.
    const auto sounds = [&](const std::string& press) {
        tone.Stop();
        Play(press);
        return tone.IsPlaying();
    };
    EXPECT_FALSE(sounds("tap BackSpaceButton")) << "on an empty screen";
    // Two rounds of 0 to 9 fill the twenty places; a silent key ends the test here, as the checks
    // below need the full screen.
    for (int key = 0; key < 20; ++key) ASSERT_TRUE(sounds("tap Key" + std::to_string(key % 10)));
    EXPECT_FALSE(sounds("tap Key7\nexpect log \"screen is full\"\nexpect text Code 01234567890123456789"));
    EXPECT_FALSE(sounds("tap KeyHash"));
    EXPECT_TRUE(sounds("tap BackSpaceButton\nexpect text Code 0123456789012345678"));
}

TEST_F(GiftsTest, GiftedCoinsDoNotWrap) {
    // The first gift alone brings the balance to the top of int, and adding the second to it in an
    // int would overflow.
    ServeList("/gifts", "done|-1|2147483647|---|-1|2147483647|---");
    PickUpThePhone();
    Play("tap DialButton");
    Await("shown CollectButton");
    Play("tap CollectButton\ntap CollectButton");
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
}

// A second tap that lands while the window closes on the last gift pays nothing more.
TEST_F(GiftsTest, AHurriedSecondTapOnTheLastGiftPaysNothing) {
    ServeList("/gifts", "done|-1|500|---");
    PickUpThePhone();
    Play("tap DialButton");
    Await("shown CollectButton");
    auto& gift = NodeAt("GiftsWindow/Gift").Require<QuarnGames::GiftSection>();
    gift.CollectButton_Click();
    gift.CollectButton_Click();
    EXPECT_EQ(Coins(), 500);
}

TEST_F(GiftsTest, ACompressedReplyIsReadLikeAnyOther) {
    server.Serve("/gifts", {.body = "done\n-1\n500\n---\n", .encoding = "gzip"});
    PickUpThePhone();
    Play("tap DialButton");
    Await("shown CollectButton");
    Play("expect text ItemName 500\ntap CollectButton");
    EXPECT_EQ(Coins(), 500);
}

TEST_F(GiftsTest, ABadReplyShowsItsErrorAndCanBeRetried) {
    const std::string general = "دیگه بگیر", unanswered = "کسی";
    // One wrong record spoils the whole reply. The -6 record with 0 was taken in the first test,
    // so in its case here it's the coins record of 0 that is refused.
    const std::pair<TestServer::Page, std::string> cases[] = {
        {{.status = 404}, unanswered},
        {{.body = ""}, general},
        {{.body = "done\n-1\nmany\n---"}, general},
        {{.body = "done\n-1\n-500\n---"}, general},
        {{.body = "done\n-6\n0\n---\n-1\n0\n---"}, general},
        {{.body = "done\n-1\n5\n---\n-1\n5\n---\n", .fault = TestServer::Fault::CutOff}, general},
        {{.body = "done\n-1\n5\n---\n", .encoding = "gzip", .fault = TestServer::Fault::Unfinished}, general},
        {{.body = "done" + std::string(100'000, ' ')}, general},
        {{.fault = TestServer::Fault::Stall}, general}};
    // Await sleeps about 10 seconds in all, less than the 15 after which a stalled request gives
    // up.
    edits.emplace_back("timeoutSeconds: 15", "timeoutSeconds: 2");
    PickUpThePhone();
    // A balance to lose: paying the -500 record would leave 200.
    User::CurrentUser->AddCoins(700);
    for (const auto& [page, words] : cases) {
        server.Serve("/gifts", page);
        Play("tap DialButton");
        Await("shown RetryButton");
        Play("expect text Failure \"" + words + "\"\ntap GiftsWindow/CloseButton");
    }
    EXPECT_EQ(Coins(), 700);
    server.Serve("/gifts", {.status = 500});
    Play("tap DialButton");
    Await("shown RetryButton");
    ServeList("/gifts", "done|-1|5|---");
    Play("tap RetryButton");
    Await("shown CollectButton");
}

TEST_F(GiftsTest, ARefusedCallAndAMissingNetworkHaveTheirOwnWords) {
    const std::pair<std::string, std::string> cases[] = {{TestServer::RefusingUrl(), "کسی"},
                                                         {"https://services.zarvo.example", "اینترنتت"}};
    for (const auto& [address, words] : cases) {
        service = address;
        player.Restart();
        PickUpThePhone();
        Play("tap DialButton");
        Await("text Failure " + words);
    }
}

TEST_F(GiftsTest, TheReplyToAnEarlierRequestNeverReachesALaterOne) {
    ServeList("/gifts", "done|-1|500|---");
    PickUpThePhone();
    auto& window = NodeAt("GiftsWindow").Require<QuarnGames::GiftsWindow>();
    window.Activate("1");
    // Steps only until the request is out; the reply is still unread.
    for (int tries = 0; tries < 50 && server.RequestsTo("/gifts").empty(); ++tries) {
        player.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The second request gets no answer, so a CollectButton could come only from the first reply.
    server.Serve("/gifts", {.fault = TestServer::Fault::Stall});
    window.Deactivate();
    window.Activate("2");
    Play("wait 2\nexpect shown Calling\nexpect hidden CollectButton");
}

}  // namespace
}  // namespace zarvo
