/*
 * Feeds the game two downloaded lists and checks what the player sees of them: a banner and a
 * store of other games in the menu, and posters between two runs. The tests put lists and pictures
 * on the loopback server, launch the game, then wait on its log or screen, since downloads run on
 * the wall clock. Screen size and edits are set before Launch, because the templates are written
 * there. Relaunch keeps the data folder, so claims and cached pictures carry over.
 */
#include "platform/core/time.h"
#include "platform/render/screen.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/box.h"
#include "platform/ui/image.h"
#include "services/posters/quarn_games_product.h"
#include "services/promotion/promote_system.h"
#include "services/services_test.h"

namespace zarvo {
namespace {

using platform::DataFolder;

const std::string kPromotionList = "/Products/eGames.xml";
const std::string kGamesList = "/Products/games.xml";

// `limits` are the record's type, repeat and repeatTime.
std::string Banner(const std::string& limits, const std::string& bundle = "other.game") {
    // One field a line once served: name, bundle, the three limits, words, the button's words,
    // three pictures, the links for Cafe, Myket and other markets, coins, and the name under which
    // the claim is stored. The star closes the record.
    return "Spring|" + bundle + "|" + limits +
           "|Words|Go|@/wide.png|@/tall.png|@/top.png|bazaar://spring|myket://spring|https://"
           "a.example|50|r1|*|";
}

constexpr int kWideWidth = 16, kTopWidth = 12;

class PromotionTest : public ServicesTest {
protected:
    PromotionTest() {
        // Widths tell the pictures apart on screen.
        for (const auto& [path, width] : {std::pair{"/wide.png", kWideWidth},
                                          {"/tall.png", 8},
                                          {"/top.png", kTopWidth},
                                          {"/icon.png", 8}}) {
            ServePicture(path, width);
        }
    }

    static int PictureWidth(std::string_view path) {
        return NodeAt(path).Require<platform::Image>().GetPicture().Info().bitmap->width;
    }

    // PromotionButton appears once a sound list has arrived, so a test with a broken list must use
    // GoTo instead.
    void OpenMenu() {
        GoTo(Scenes::MainMenu);
        Await("shown PromotionButton");
    }
};

TEST_F(PromotionTest, FreeCoinsAreClaimedOnceAcrossARestart) {
    // Type 2 makes the button pay the record's 50 coins, and a repeat of 0 sets no limit on the
    // shows, so the banner can come back after each close.
    ServeList(kPromotionList, Banner("2|0|0"));
    Launch();
    OpenMenu();
    // Away from the menu nobody would pay, so the reward must not be used up there.
    Play("tap PromotionBanner/CloseButton");
    GoTo(Scenes::SelectMode);
    // Key B asks for the banner by hand. The tap on its button leaves nothing behind here: r1cla,
    // the mark of the claim, stays unset.
    Play("key B\ntap PromotionBanner/BannerButton\nexpect not stored r1cla\ntap PromotionBanner/CloseButton");

    OpenMenu();
    Play("expect text BannerButton Go");  // its own words until the coins are claimed
    Play("repeat 2\ntap PromotionBanner/BannerButton\nend\nexpect text BannerButton دریافت");
    EXPECT_EQ(Coins(), 50);

    Relaunch();
    OpenMenu();
    Play("expect text BannerButton دریافت\ntap PromotionBanner/BannerButton");
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(server.RequestsTo("/wide.png").size(), 1u) << "the second start reads the cache";
}

// A list that offers no coins, or fewer, as free coins is broken like any other: nothing of it is shown.
TEST_F(PromotionTest, FreeCoinsOfNoCoinsOrFewerSpoilTheList) {
    for (const char* coins : {"-500", "0"}) {
        ServeList(kPromotionList, ReplaceAll(Banner("2|0|0"), "|50|", std::string("|") + coins + "|"));
        Relaunch();
        User::CurrentUser->AddCoins(700);
        // Read back rather than taken as 700, since the second round starts from a balance that
        // outlasted the relaunch.
        const int coinsBefore = Coins();
        Await("log \"Reading file error:\"");
        GoTo(Scenes::MainMenu);
        Play("key B\nexpect hidden PromotionBanner\nexpect hidden PromotionButton");
        TovikPT::PromoteSystem::Instance->OnBannerLinkClick();
        EXPECT_EQ(Coins(), coinsBefore) << coins;
    }
}

TEST_F(PromotionTest, TheBannerKeepsToItsLimits) {
    ServeList(kPromotionList, Banner("0|2|60"));
    Launch();
    OpenMenu();
    EXPECT_EQ(PictureWidth("PromotionBanner/Mount/Picture"), kWideWidth)
        << "the store's header has the top one";
    // The limits allow two shows, at least 60 apart. After 50 the banner is still held back; after
    // 10 more it comes the second time; 61 later the time has passed, but the count of two is used
    // up.
    Play(R"(tap PromotionBanner/BannerButton
            expect log "Opening bazaar://spring"
            tap PromotionBanner/CloseButton
            wait 50
            key B
            expect hidden PromotionBanner
            wait 10
            key B
            tap PromotionBanner/CloseButton
            wait 61
            key B
            expect hidden PromotionBanner
            expect stored SpringshowCount == 2)");
}

TEST_F(PromotionTest, ABannerForASingleShowIsShownOnce) {
    ServeList(kPromotionList, Banner("0|1|0"));
    Launch();
    OpenMenu();
    Play("tap PromotionBanner/CloseButton\nwait 1\nkey B\nexpect hidden PromotionBanner");
}

TEST_F(PromotionTest, TheStoreListsOtherGamesAndOpensOnlySafeLinks) {
    // The game's own bundle is in the banner's record and in the last game's, and that game is
    // left out, so four of the five listed are shown. A record's optional last words give the
    // plate: A has Install, B has none. The last record may lack its star.
    ServeList(kPromotionList, Banner("1|0|0", "example.zarvo.game") +
                                  "A|a|1|@/icon.png|bazaar://a|myket://a|1|Install|*|"
                                  "B|b|0|@/missing.png|bazaar://b|myket://b|0|*|"
                                  "C|c|0|@/icon.png|file:///etc/passwd||1|*|"
                                  "D|d|0|@/icon.png|mailto:a||1|*|"
                                  "Own|example.zarvo.game|0|@/icon.png|||1");
    Launch();
    OpenMenu();
    // The store is opened twice, so a list filled anew without being emptied would show as more
    // than four games below.
    Play(
        "expect hidden PromotionBanner\ntap PromotionButton\ntap PromotionStore/CloseButton\ntap "
        "PromotionButton");
    Play("wait 1\nexpect hidden Header/BannerButton");
    EXPECT_EQ(PictureWidth("Header/Picture"), kTopWidth);

    const platform::Node& games = NodeAt("PromotionStore/Games");
    ASSERT_EQ(games.Children().size(), 4u);
    EXPECT_EQ(games.Require<platform::Box>().Height(), 260);
    for (const auto& game : games.Children()) game->SetName("Game" + std::to_string(game->SiblingIndex()));
    // The taps on Game1 to Game3 come before the one on Game0, whose link does open: after it the
    // log holds Opening, and the check for its absence would fail.
    Play(R"(expect shown Game0/NewBadge
            expect hidden Game1/NewBadge
            expect shown Game0/Words/Plate
            expect hidden Game1/Words/Plate
            expect shown Game0/Picture
            expect hidden Game1/Picture
            tap Game1
            tap Game2
            tap Game3
            expect log "Refused a link"
            expect log "Refused a downloaded link"
            expect not log Opening
            tap Game0
            expect log "Opening bazaar://a")");
}

TEST_F(PromotionTest, TheBannerAndTheStoreOpenTheLinksOfTheGamesMarket) {
    ServeList(kPromotionList, Banner("0|0|0") + "A|a|0|@/icon.png|bazaar://a|myket://a|1|*|");
    // The market, then the banner's link and the game's; a game has Cafe's link for every market but Myket.
    const std::array<std::string, 3> cases[] = {{"Cafe", "bazaar://spring", "bazaar://a"},
                                                {"Myket", "myket://spring", "myket://a"},
                                                {"Other", "https://a.example", "bazaar://a"}};
    for (const auto& [market, bannerLink, gameLink] : cases) {
        // Assigned, not appended: with the Myket replacement still in the list, "market: Cafe"
        // would already be gone when the one for Other came to look for it.
        edits = {{"market: Cafe", "market: " + market}};
        player.Restart();
        Launch();
        OpenMenu();
        Play("tap PromotionBanner/BannerButton\nexpect log \"Opening " + bannerLink + "\"");
        Play("tap PromotionBanner/CloseButton\ntap PromotionButton\nwait 1\ntap PromotedGame");
        Play("expect log \"Opening " + gameLink + "\"");
    }
}

TEST_F(PromotionTest, ASquareScreenGetsThePortraitPictures) {
    ServeList(kPromotionList, Banner("0|0|0"));
    // Width equal to height counts as portrait, and the wide picture isn't even asked for.
    platform::Screen::SetSize({800, 800});
    Launch();
    OpenMenu();
    Play("tap PortraitPromotion/PromotionBanner/CloseButton");
    EXPECT_EQ(server.RequestsTo("/tall.png").size(), 1u);
    EXPECT_TRUE(server.RequestsTo("/wide.png").empty());
}

TEST_F(PromotionTest, ATallScreenGetsTheUprightPosterAlone) {
    ServePicture("/a.png");
    ServeList(kGamesList, "A|a|@/a.png|https://a.example|Get|*|");
    // Puts a setting in front of posterScreen by replacing the key with itself and the addition.
    // The tests that wait for a poster's log line all do this.
    edits.emplace_back("posterScreen:", "isDebugEnabled: true, posterScreen:");
    platform::Screen::SetSize({720, 1280});
    Launch();
    Await("log \"Poster of game A fetched\"");
    Play("wait 300");
    GoTo(Scenes::Gameplay);
    GoTo(Scenes::Gameplay);
    Play(R"(expect shown Poster/Portrait
            expect hidden Poster/Landscape
            expect text Portrait/DownloadButton/Label Get
            tap Portrait/DownloadButton)");
}

TEST_F(PromotionTest, TheCacheKeepsOnlySoundPicturesAndMendsDamagedOnes) {
    ServeList(kPromotionList,
              Banner("0|0|0") + "A|a|0|@/huge.png|||1|*|B|b|0|@/cut.png|||1|*|C|c|0|@/text.png|||1");
    // One pixel over a width that is accepted: the next test has pictures of 2048 loaded.
    ServePicture("/huge.png", 2049);
    server.Serve("/cut.png",
                 {.body = platform::Bitmap(8, 8).EncodePng(), .fault = TestServer::Fault::CutOff});
    server.Serve("/text.png", {.body = "<html>"});
    // Planted as a cached file cut after 40 bytes; the launch must replace it with a download that
    // decodes.
    DataFolder::Write("TovikQuarnAdsPoster/wide.png", platform::Bitmap(8, 8).EncodePng().substr(0, 40));
    Launch();
    OpenMenu();
    EXPECT_TRUE(platform::Bitmap::Decode(DataFolder::Read("TovikQuarnAdsPoster/wide.png").value()));
    // None of the three game pictures is fit to keep, and then not even this folder is made.
    EXPECT_FALSE(std::filesystem::exists(DataFolder::Path() / "TovikQuarnAds"));
}

TEST_F(PromotionTest, ALongListOfLargePicturesCannotFillTheMemory) {
    std::string list;
    for (int game = 0; game < 500; ++game) list += std::to_string(game) + "|id|@/large.png||*|";
    ServeList(kGamesList, list);
    server.Serve("/large.png", {.body = platform::Bitmap(2048, 2048).EncodePng()});
    edits.emplace_back("posterScreen:", "isDebugEnabled: true, posterScreen:");
    Launch();
    Await("log \"game 99,\"");
    const auto& games = QuarnGames::QuarnGamesProduct::Instance->Games();
    // Of 500 games a hundred are kept, and of their pictures four. At four bytes a pixel a 2048 by
    // 2048 picture takes 16 MiB, so those four take 64.
    EXPECT_EQ(games.size(), 100u);
    EXPECT_EQ(std::ranges::count_if(games, [](const auto& game) { return bool(game.image); }), 4);
}

TEST_F(PromotionTest, ABadListLeavesTheGamePlayable) {
    const TestServer::Page pages[] = {{.status = 500},
                                      {.body = "half of a list", .fault = TestServer::Fault::CutOff},
                                      {.body = std::string(100'000, '\n')},
                                      {.body = "<html>\n<body>\n\xff\xfe\nNot here\n</body>"},
                                      {.fault = TestServer::Fault::Stall}};
    // A stalled reply leaves no error to wait for yet, so the game must go on without one. The
    // other failures are waited for, so that the menu is checked after they have been met.
    const auto expectPlayable = [this](bool isAnswered) {
        Relaunch();
        if (isAnswered) Await("log \"Reading file error:\"");
        GoTo(Scenes::MainMenu);
        Play("expect hidden PromotionButton\ntap StartButton\nuntil shown Run");
        EXPECT_FALSE(QuarnGames::QuarnGamesProduct::IsLoaded());
    };
    for (const TestServer::Page& page : pages) {
        server.Serve(kPromotionList, page);
        server.Serve(kGamesList, page);
        expectPlayable(page.fault != TestServer::Fault::Stall);
    }
    service = TestServer::RefusingUrl();
    expectPlayable(true);
}

TEST_F(PromotionTest, PostersTakeTurnsBetweenTwoRuns) {
    ServePicture("/a.png", 10);
    ServePicture("/b.png", 20);
    // Own is told by its bundle whatever the case of its letters, and its picture isn't fetched.
    // Lost has no picture to show. That leaves A, with words for its button, and B, without.
    ServeList(kGamesList,
              "Own|Example.Zarvo.Game|@/icon.png|https://own.example|*|"
              "Lost|lost|@/missing.png|https://lost.example|*|"
              "A|a|@/a.png|https://a.example|Get|*|B|b|@/b.png|https://b.example");
    edits.emplace_back("posterScreen:", "isDebugEnabled: true, posterScreen:");
    Launch();
    Await("log \"Poster of game B fetched from internet\"");
    GoTo(Scenes::Gameplay);
    GoTo(Scenes::Gameplay);
    // Two conditions must meet: a wait of some 300, and one run following straight on another.
    // Here the time is missing first, then the earlier run.
    Play("expect hidden Poster\nwait 300");
    GoTo(Scenes::MainMenu);
    GoTo(Scenes::Gameplay);
    Play("expect hidden Poster");

    std::vector<int> widths;
    for (int run = 0; run < 2; ++run) {
        // A Ref that turns false once its node is gone, which tells whether the old run still
        // stands behind the poster.
        const platform::Ref<platform::Node> lastRun = &NodeAt("Run");
        GoTo(Scenes::Gameplay);
        widths.push_back(
            NodeAt("Landscape/Picture").Require<platform::Image>().GetPicture().Info().bitmap->width);
        Play(widths.back() == 10 ? "tap DownloadButton\nexpect log https://a.example"
                                 : "expect hidden DownloadButton");
        EXPECT_TRUE(lastRun) << "the load waits for the player";
        EXPECT_EQ(platform::Time::Delta(), 0) << "the last run must not ride on unseen";
        Play("tap GoBackButton\nwait 300\nexpect hidden Poster");
        EXPECT_FALSE(lastRun);
    }
    EXPECT_THAT(widths, testing::UnorderedElementsAre(10, 20));
    EXPECT_TRUE(server.RequestsTo("/icon.png").empty());
}

TEST_F(PromotionTest, EachRoundOfPostersShowsEveryGameInAnOrderLeftToChance) {
    for (const auto& [path, width] : {std::pair{"/a.png", 10}, {"/b.png", 20}, {"/c.png", 30}}) {
        ServePicture(path, width);
    }
    ServeList(kGamesList, "A|a|@/a.png|u|*|B|b|@/b.png|u|*|C|c|@/c.png|u|*|");
    edits.emplace_back("posterScreen:", "isDebugEnabled: true, posterScreen:");
    Launch();
    Await("log \"Poster of game C fetched\"");
    std::vector<std::vector<int>> rounds(4);
    for (std::vector<int>& round : rounds) {
        for (int turn = 0; turn < 3; ++turn) {
            // Called without a scene load, so neither the wait nor a run is needed; the plus turns
            // the empty lambda into a plain function pointer.
            QuarnGames::QuarnGamesProduct::ShowProduct(+[] {});
            round.push_back(PictureWidth("Landscape/Picture"));
            Play("tap GoBackButton");
        }
        EXPECT_THAT(round, testing::UnorderedElementsAre(10, 20, 30));
    }
    // Orders left to chance can agree, so four rounds are compared: with six equally likely
    // orders, all four would match once in 216 tries.
    EXPECT_THAT(rounds, testing::Contains(testing::Ne(rounds[0]))) << "the first listed is not always first";
}

}  // namespace
}  // namespace zarvo
