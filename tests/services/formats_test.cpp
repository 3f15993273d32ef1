/*
 * Checks how downloaded line-based texts are read, first with exact inputs and then with randomly
 * damaged ones. The parser tests call the promotion, games and gift parsers and the cache naming
 * directly. The last part serves damaged replies to a running game and works the screens that use
 * them. Both fuzzing stages share Mangled and use fixed seeds, so the same damage comes back on
 * each run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/render/bitmap.h"
#include "services/downloads/cached_picture.h"
#include "services/gifts/gift_reply.h"
#include "services/posters/games_list.h"
#include "services/promotion/promotion_list.h"
#include "services/services_test.h"
#include "shell/helpers/strings.h"
#include "text/persian_char.h"

namespace zarvo {
namespace {

using QuarnGames::GiftStruct;
using QuarnGames::ParseGamesList;
using QuarnGames::ParseGiftReply;
using TovikPT::BannerInfo;
using TovikPT::PromotionList;

// The fourth line, with spaces and a plus sign, must be read as a repeat of 3, and the last line
// is the reward ID.
const std::string kBanner = "T\nb\n2\n +3 \n60\nd\ngo\nl\np\nt\nc\nm\no\n50\nr\n";
// A star closes the banner and each game. The second game has no button text line, which must give
// an empty text and not shift the fields after it.
const std::string kPromotion = kBanner + "*\nA\na\n1\ni\nc\nm\n1\nGet\n*\nB\nb\n0\ni\nc\nm\n0\n*\n";
// B and C lack the button text, and C also lacks the closing star, yet both are still listed.
const std::string kGames = "A\na\nhttp://h/a.png\nu\nبگیر\n*\nB\nb\ni\nu\n*\nC\nc\ni\nu\n";
const std::string kGifts = "done\n-1\n500\nعید\nمبارک\n---\n-6\n0\n---\n";

TEST(DownloadedFormats, ThePromotionListIsReadWithAnyLineEnds) {
    for (const char* end : {"\n", "\r", "\r\n"}) {
        // The second argument is the ID of the game itself, whose entry is left out of the list.
        // Here it matches neither a nor b, so both games stay.
        const auto list = PromotionList::Parse(ReplaceAll(kPromotion + "\n", "\n", end), "own").value();
        EXPECT_EQ(list.banner.repeat, 3);
        EXPECT_EQ(list.banner.rewardID, "r");
        ASSERT_EQ(list.games.size(), 2u);
        EXPECT_EQ(list.games[0].buttonText, "Get");
        EXPECT_EQ(list.games[1].buttonText, "");
    }
}

TEST(DownloadedFormats, TheLastBannerCountsAndABrokenOneSpoilsTheList) {
    // Only the title and the type differ from the first banner. The type is unreadable, so the
    // result mixes the new title with the type kept from before.
    const std::string second = ReplaceAll(kBanner, "T\nb\n2", "U\nb\n?");
    const BannerInfo banner = PromotionList::Parse(kBanner + "-\n" + second + "*", "own").value().banner;
    EXPECT_EQ(banner.bannerTitle, "U");
    EXPECT_EQ(banner.bannerType, BannerInfo::Type::FreeCoin) << "an unknown type leaves the earlier one";
    EXPECT_EQ(PromotionList::Parse(kBanner + "-\n", "own").value().banner.bannerTitle, "T");

    // The first text has no closing line after its banner, the second has letters where a number
    // belongs, and the third holds a number one above the largest 32-bit int. Each refuses the
    // whole list, not just the field.
    for (const std::string& broken :
         {kBanner, ReplaceAll(kPromotion, "60", "1m"), ReplaceAll(kPromotion, "50", "2147483648")}) {
        EXPECT_FALSE(PromotionList::Parse(broken, "own")) << broken;
    }
}

TEST(DownloadedFormats, OnlyAGameWithAButtonTextIsAvailable) {
    std::vector<bool> available;
    for (const auto& game : ParseGamesList(kGames)) available.push_back(game.isAvailable);
    EXPECT_THAT(available, testing::ElementsAre(true, false, false));
}

TEST(DownloadedFormats, GiftReplies) {
    using Gifts = std::vector<GiftStruct>;
    // Twelve complete gifts, of which ten are kept. The rubbish added after them does not spoil
    // the reply, although an unfinished gift within the first ten would.
    std::string twelve = "done\n";
    for (int i = 0; i < 12; ++i) twelve += "1\n2\n---\n";
    // An empty list and no value mean different things. A reply of just "done", or one whose first
    // line is something else, gives an empty list, while a blank or malformed one gives nullopt. A
    // leading byte order mark is skipped and reason lines are joined with a line break. Kind -1
    // needs an amount of at least 1, so 0 and -500 are refused and 1 is taken, whereas -6 goes
    // with 0.
    const std::pair<std::string, std::optional<Gifts>> cases[] = {
        {"\xEF\xBB\xBF" + kGifts + "\n", Gifts{{-1, 500, "عید\nمبارک"}, {-6, 0, ""}}},
        {twelve + "rubbish", Gifts(10, {1, 2, ""})},
        {"done", Gifts{}},
        {"not done\n1\n2\n---", Gifts{}},
        {" \r\n", std::nullopt},
        {"done\n1\n2\nno end", std::nullopt},
        {"done\n1\n99999999999\n---", std::nullopt},
        {"done\n-1\n-500\n---", std::nullopt},
        {"done\n-1\n0\n---", std::nullopt},
        {"done\n-1\n1\n---", Gifts{{-1, 1, ""}}}};
    for (const auto& [reply, gifts] : cases) EXPECT_EQ(ParseGiftReply(reply), gifts) << reply;
}

// Only what follows the last slash is used, so "../" steps in the address drop out. A leading dot
// becomes %2E, while later dots stay: ".." turns into "%2E.". Backslash, question mark and equals
// sign are escaped too.
TEST(DownloadedFormats, ACacheFileIsNamedByTheLastPartOfItsAddress) {
    const std::pair<const char*, const char*> cases[] = {{"https://h/a/race-2.png", "race-2.png"},
                                                         {"https://h/../../settings.db", "settings.db"},
                                                         {"https://h/..", "%2E."},
                                                         {"https://h/..\\x.png?v=2", "%2E.%5Cx.png%3Fv%3D2"}};
    for (const auto& [address, name] : cases) EXPECT_EQ(CachedPicture::FileNameOf(address), name);
}

std::string Mangled(std::string text, std::mt19937& random) {
    // These are the separators and signs the formats use, a number too large for an int, and
    // broken characters. The braces around the null character make a string of length one; a plain
    // "\0" literal would give an empty string.
    const std::string scraps[] = {"\n",  "\r",          "*",  "---",  "-",   "+",
                                  "/..", "99999999999", "{}", {'\0'}, "\xd8"};
    for (auto edits = 1 + random() % 6; edits > 0; --edits) {
        // The added 1 allows a position at the very end and keeps the modulo from dividing by zero
        // once the text has been cut to nothing.
        const size_t at = random() % (text.size() + 1);
        switch (random() % 4) {
            case 0: text.insert(at, scraps[random() % std::size(scraps)]); break;
            case 1: text.insert(at, 1, static_cast<char>(random())); break;
            // Removes up to seven bytes; erase stops at the end of the text if fewer are left.
            case 2: text.erase(at, random() % 8); break;
            default: text.resize(at);
        }
    }
    return text;
}

TEST(DownloadedFormats, FuzzedTextsAreReadOrRefusedWithoutHarm) {
    const auto expectPlainFileName = [](const std::string& address) {
        const std::string name = CachedPicture::FileNameOf(address);
        // The length of 3 is passed so that the null character counts as one of those searched
        // for, instead of ending the string.
        EXPECT_FALSE(name.starts_with('.') || name.find_first_of(std::string("/\\\0", 3)) != name.npos)
            << name;
    };
    static std::mt19937 random(9);
    for (int round = 0; round < 5000; ++round) {
        // A refused list is replaced by an empty one, since refusal is a fine outcome here. Only
        // what was accepted is checked.
        const auto list = PromotionList::Parse(Mangled(kPromotion, random), "a").value_or(PromotionList{});
        for (const auto& game : list.games) {
            // The undamaged text lists a game with this very ID, so the filter has to work on
            // damaged lists as well.
            EXPECT_NE(game.id, "a");
            expectPlainFileName(game.imageUrl);
        }
        for (const auto& game : ParseGamesList(Mangled(kGames, random))) {
            expectPlainFileName(game.imageUrl);
            // Damage can split a multi-byte letter, so the display conversion must cope with
            // invalid UTF-8.
            EXPECT_NO_THROW(PersianChar::PersianDisplayText(game.buttonText));
        }
        for (const auto& gift : ParseGiftReply(Mangled(kGifts, random)).value_or(std::vector<GiftStruct>{})) {
            EXPECT_NO_THROW(PersianChar::PersianDisplayText(gift.Reason));
        }
    }
}

// The same lists as the service would send them, with @ for its address and | between lines.
const std::string kServedPromotion =
    "Spring|other.game|2|0|0|Words|Go|@/wide.png|@/tall.png|@/top.png|bazaar://spring|myket://spring|"
    "https://a.example|50|r1|*|A|a|1|@/a.png|bazaar://a|myket://a|1|Install|*|B|b|0|@/cut.png|bazaar://"
    "b||0|*|";
const std::string kServedGames =
    "A|a|@/a.png|https://a.example|بگیر|*|B|b|@/cut.png|https://b.example|Get|*|";
const std::string kServedGifts = "done|-1|500|عید|مبارک|---|-6|0|---|-1|7|---|";

class FuzzedDownloads : public ServicesTest {
protected:
    // The pictures themselves are whole, except that the sending of cut.png breaks off. Entry B in
    // both served lists points to it, so a failed picture download is met even where the text is
    // undamaged.
    FuzzedDownloads() {
        for (const char* path : {"/wide.png", "/tall.png", "/top.png", "/a.png"}) ServePicture(path);
        server.Serve("/cut.png",
                     {.body = platform::Bitmap(8, 8).EncodePng(), .fault = TestServer::Fault::CutOff});
    }

    // The address and line ends are filled in before the damage, so they can be hit too. Line ends
    // are picked at random for each reply.
    void ServeMangled(const std::string& path, const std::string& lines, std::mt19937& random) {
        const std::string text =
            ReplaceAll(ReplaceAll(lines, "@", server.Url("")), "|", random() % 2 ? "\n" : "\r\n");
        server.Serve(path, {.body = Mangled(text, random)});
    }

    // Lets the replies and their pictures come in.
    void Settle() {
        // Each step is followed by a real pause, at least 360 milliseconds in all, because
        // downloads take real time and not game time.
        for (int step = 0; step < 120; ++step) {
            player.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    }

    void TapEveryListedGame() {
        // The store may not be open, depending on what the damage left of the list, and then there
        // is nothing to tap.
        platform::Node* games = platform::World::Current().Root().Find("PromotionStore/Games");
        if (!games) return;
        // Play finds nodes by name, so each child first gets its own: Game0, Game1 and so on.
        for (const auto& game : games->Children())
            game->SetName("Game" + std::to_string(game->SiblingIndex()));
        for (size_t game = 0; game < games->Children().size(); ++game)
            Play("tap-if-shown Game" + std::to_string(game));
    }
};

// Every screen that shows what was downloaded is opened and worked, and the game goes on.
TEST_F(FuzzedDownloads, AreShownAndUsedWithoutHarm) {
    static std::mt19937 random(5);
    for (int round = 0; round < 3; ++round) {
        // The new replies are put on the server before the game starts or restarts.
        ServeMangled("/Products/eGames.xml", kServedPromotion, random);
        ServeMangled("/Products/games.xml", kServedGames, random);
        ServeMangled("/gifts", kServedGifts, random);
        if (round == 0)
            Launch();
        else
            Relaunch();
        GoTo(Scenes::MainMenu);
        Settle();
        // Anything that depends on downloaded text is tapped only if shown, as damage may have
        // removed it. Plain taps, such as those on PhoneButton and StartButton, must succeed in
        // every round.
        Play(R"(tap-if-shown PromotionBanner/BannerButton
                tap-if-shown PromotionBanner/CloseButton
                tap-if-shown PromotionButton
                wait 1)");
        TapEveryListedGame();
        Play(
            "tap-if-shown Header/BannerButton\ntap-if-shown PromotionStore/CloseButton\ntap "
            "PhoneButton\ntap DialButton");
        Settle();
        // The undamaged reply holds three gifts, so four passes are enough to collect them and try
        // once more.
        Play(R"(repeat 4
                  tap-if-shown CollectButton
                  wait 0.5
                end
                tap-if-shown GiftsWindow/CloseButton
                wait 300)");
        // A poster may stand between two runs.
        GoTo(Scenes::Gameplay);
        GoTo(Scenes::Gameplay);
        Play("tap-if-shown DownloadButton\ntap-if-shown GoBackButton\nwait 1");
        GoTo(Scenes::MainMenu);
        // Reaching Run at the end of each round is the proof that the game still plays after all
        // this.
        Play("tap-if-shown PromotionBanner/CloseButton\ntap StartButton\nuntil shown Run");
    }
}

}  // namespace
}  // namespace zarvo
