#include "economy/coins/chance_panel.h"
#include "economy/coins/coins_board.h"
#include "economy/coins/start_offers_window.h"
#include "economy/quests/quest_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/windows/common_ui.h"
#include "support/economy_test.h"

namespace zarvo {
namespace {

using CoinsTest = EconomyTest;

TEST_F(CoinsTest, TheCounterAddsUpQuickChangesAndCountsDuringAPause) {
    Boot("store TUV-_coins 1500");
    const CoinsBoard& board = *CoinsBoard::Instance;
    Me().AddCoins(10);
    Me().AddCoins(10);
    const auto changeColour = [] { return NodeAt("CoinsBoard/Change").Require<platform::Text>().GetColor(); };
    Play("wait 0.1\nexpect text CoinsBoard/Change +20");
    const platform::Color gain = changeColour();
    EXPECT_LT(board.DisplayingCoins(), 1520);
    Play("wait 2");
    EXPECT_EQ(board.PlusAmount(), 0);

    // A loss that a refund cancels at once leaves no change of nothing on the board.
    const auto& change = NodeAt("CoinsBoard/Change").Require<platform::Animator>();
    Me().AddCoins(-20);
    Me().AddCoins(20);
    Play("wait 0.1");
    EXPECT_FALSE(change.GetBool("in"));

    platform::Time::SetScale(0);
    Me().AddCoins(-1200);
    Play("wait 1\nexpect text CoinsBoard/Change -1,200");
    EXPECT_NE(changeColour(), gain) << "a loss is told in another colour than a gain";
    EXPECT_EQ(board.DisplayingCoins(), 320);
    Me().SetCoins(1500000);
    Play("wait 1\nexpect text CoinsBoard/Label 999,999");
}

TEST_F(CoinsTest, TheMoreCoinsWindowNeverLeavesTheGameFrozen) {
    Boot();
    Play("tap PlusButton");
    CommonUI::Instance->BuyCoins();
    EXPECT_EQ(platform::Time::Scale(), 0);
    Play("tap MoreCoinsWindow/CloseButton");
    EXPECT_EQ(platform::Time::Scale(), 1);

    // Over the balance lesson, which has stopped the game itself.
    GameController::Instance->StopEverything();
    Play("tap PlusButton\ntap MoreCoinsWindow/CloseButton");
    EXPECT_EQ(platform::Time::Scale(), 0);
    GameController::Instance->ResumeEverything();
    EXPECT_EQ(platform::Time::Scale(), 1);
}

// The tabs switch the pages, the chosen one lit; the window always opens on the free coins.
TEST_F(CoinsTest, TheMoreCoinsWindowsTabsSwitchItsPages) {
    Boot();
    const auto tint = [](const std::string& tab) {
        return NodeAt("MoreCoinsWindow/" + tab).Require<platform::Image>().GetColor();
    };
    Play("tap PlusButton\nexpect shown FreePage\nexpect hidden TipsPage");
    const platform::Color lit = tint("FreeTab");
    EXPECT_NE(tint("TipsTab"), lit);
    Play("tap TipsTab\nexpect shown TipsPage\nexpect hidden FreePage");
    EXPECT_EQ(tint("TipsTab"), lit);
    EXPECT_NE(tint("FreeTab"), lit);
    Play("tap MoreCoinsWindow/CloseButton\ntap PlusButton\nexpect shown FreePage\nexpect hidden TipsPage");
    EXPECT_EQ(tint("FreeTab"), lit);
}

TEST_F(CoinsTest, ALinkPaysOnceWhenThePlayerComesBack) {
    Boot();
    const std::string visit =
        "tap \"Free Coin Slot 1\"\nfocus off\nfocus on\nuntil shown MessageBox within 1\ntap "
        "MessageBox/OkButton\n";
    Play("tap PlusButton\n" + visit + "expect log Opening");
    const int reward = Me().Coins();
    EXPECT_GT(reward, 0);
    Play(visit);
    EXPECT_EQ(Me().Coins(), reward);

    // A favour done shows its faded picture and a tick; the others keep their own pictures and no tick.
    const auto icon = [](const std::string& row, const char* which) {
        return NodeAt("Free Coin Slot " + row + "/" + which).Require<platform::Image>().GetPicture();
    };
    Play(
        "expect shown \"Free Coin Slot 1/Tick\"\nexpect hidden \"Free Coin Slot 1/Icon\"\nexpect shown "
        "\"Free Coin Slot 1/FadedIcon\"\nexpect hidden \"Free Coin Slot 0/FadedIcon\"\nexpect hidden \"Free "
        "Coin Slot 0/Tick\"\nexpect hidden \"Free Coin Slot 2/Tick\"");
    EXPECT_TRUE(icon("1", "FadedIcon"));
    EXPECT_TRUE(icon("0", "Icon"));
    EXPECT_TRUE(icon("2", "Icon"));
    EXPECT_NE(icon("0", "Icon"), icon("2", "Icon"));
}

// A film pays by its own end: leaving the game and coming back while it plays earns nothing by itself.
TEST_F(CoinsTest, AFilmLeftBeforeItsEndPaysNothing) {
    Boot();
    Play(
        "tap PlusButton\ntap \"Free Coin Slot 0\"\nfocus off\nfocus on\nwait 1\ntap AdvertFilm/CloseButton\n"
        "wait 1\ntap-if-shown MessageBox/OkButton\nwait 1");
    EXPECT_EQ(Me().Coins(), 0);
}

// Something that pays, done from the select-mode screen until its thank-you box shows, and what it has used
// up by then.
struct Favour {
    const char* name;
    const char* doIt;
    const char* usedUp;

    friend void PrintTo(const Favour& favour, std::ostream* out) { *out << favour.name; }
};

class FreeCoinsTest : public CoinsTest, public testing::WithParamInterface<Favour> {};

// The coins are stored in the same moment as what earned them, so a game closed over the box has lost
// neither.
TEST_P(FreeCoinsTest, ArePaidAtOnceAndTheBoxOnlyTellsOfThem) {
    Boot();
    Play(std::string(GetParam().doIt) + "\nwait 1\nexpect shown MessageBox");
    const int paid = Me().Coins();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(CoinsBoard::Instance->DisplayingCoins(), paid) << "the counter has counted up beside the box";

    Play(std::string("restart\nuntil scene SelectMode\nexpect stored ") + GetParam().usedUp);
    EXPECT_EQ(Me().Coins(), paid);
}

INSTANTIATE_TEST_SUITE_P(
    , FreeCoinsTest,
    testing::Values(
        Favour{"FilmWatchedToItsEnd",
               "tap PlusButton\ntap \"Free Coin Slot 0\"\nuntil shown AdvertFilm\nuntil shown MessageBox",
               "Ad_AdCount == 1"},
        Favour{
            "PageVisited",
            "tap PlusButton\ntap \"Free Coin Slot 1\"\nfocus off\nfocus on\nuntil shown MessageBox within 1",
            "TUV-freecoins != 0"},
        Favour{"NewVersionRun", "store lvp 1\ntap NormalButton\nuntil shown MessageBox", "lvp > 1"}),
    [](const testing::TestParamInfo<Favour>& info) { return std::string(info.param.name); });

TEST_F(CoinsTest, AtMostOneHeadStartIsPaidForAndARefundIsNoEarning) {
    Boot("store TUV-_coins 200\nstore TUV-q0 3");
    const Quest& makeMoney = QuestManager::Instance->Item(0);
    ASSERT_EQ(makeMoney.type, QuestType::MakeMoney);
    auto& window = Spawn<StartOffersWindow>("economy/start_offers_window");
    window.Activate();
    Play("expect not tappable LetsGoButton\ntap Offer1\ntap Offer3\ntap MoreCoinsWindow/CloseButton");
    EXPECT_EQ(window.SelectedIndex(), 0);
    Play("tap Offer1");
    EXPECT_EQ(window.SelectedOffer(), nullptr);
    EXPECT_EQ(Me().Coins(), 200);
    EXPECT_EQ(makeMoney.progress, 0);

    Play("tap Offer2\ntap Offer1\ntap LetsGoButton");
    ASSERT_EQ(window.SelectedIndex(), 0);
    const int price = window.SelectedOffer()->price;
    window.Activate();
    EXPECT_EQ(Me().Coins(), 200 - price);
    // The next round's cards are all on sale again, the one used last time as well.
    Play(
        "expect hidden Offer1/Selected\nexpect shown Offer1/Price\nexpect hidden Offer2/Selected\n"
        "expect not tappable LetsGoButton");
    Me().SetCoins(1000);
    Play(
        "tap Offer1\nexpect tappable LetsGoButton\nexpect shown Offer1/Selected\nexpect hidden Offer1/Price");
    EXPECT_EQ(Me().Coins(), 1000 - price);
}

TEST_F(CoinsTest, ATappedEggComesToTheFrontAndBreaks) {
    Boot();
    platform::Content::Provide("templates", "egg", R"(
Box: {}
Button: {onClick: ChanceEgg.Button_Clicked}
ChanceEgg: {myAnimator: .}
Animator:
  machine:
    parameters: {break: trigger}
    transitions: [{to: broken, when: break}]
    clips: {whole: {length: 1}, broken: {length: 0.5, events: {0.5: ChanceEgg.Deactivate}}}
)");
    platform::Content::Provide("templates", "basket", R"(
ChancePanel: {eggs: [Egg1, Egg2]}
children: [{name: Egg1, template: egg}, {name: Egg2, template: egg, position: [200, 0]}]
)");
    Spawn<ChancePanel>("basket");
    Play("tap Egg1\nuntil hidden Egg1 within 1\nexpect shown Egg2");
    EXPECT_EQ(NodeAt("Egg1").SiblingIndex(), 1);
}

}  // namespace
}  // namespace zarvo
