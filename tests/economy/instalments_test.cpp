/*
 * Follows a purchase on instalments from the arithmetic of a plan, through the windows that agree
 * and collect it, to the store list and the game-over screen that remind of it. Most tests skip
 * the purchase and Boot with a plan already stored: a category, an item, a payment, the payments
 * left and the rounds until the next one. They then tap through a Play script and read the outcome
 * from Me() or from the screen. The rounds tell a payment's state: above 0 it is early, at 0 due,
 * below 0 overdue.
 */
#include "economy/instalments/get_number.h"
#include "economy/instalments/morgage_window.h"
#include "economy/instalments/pay_morgage_window.h"
#include "economy/store/store_controller.h"
#include "economy/store/store_db.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "support/economy_test.h"
#include "support/run_test.h"

namespace zarvo {
namespace {

using InstalmentsTest = EconomyTest;

TEST(MorgagePlanTest, ChargesThreePercentAPaymentAndRoundsEachPaymentDown) {
    // 750 is left after the first payment, and six payments add 6 x 3 = 18 percent: 750 x 1.18 =
    // 885. A sixth of that is 147.5, kept as 147.
    EXPECT_EQ(MorgagePlan(1000, 250, 6).remainingWithInterest, 885);
    EXPECT_EQ(MorgagePlan(1000, 250, 6).eachPayment, 147);
    // 100 left with 45 percent on top is 145, and 145 / 15 = 9.67 becomes 9.
    EXPECT_EQ(MorgagePlan(1000, 900, 15).eachPayment, 9);
}

TEST_F(InstalmentsTest, ThePickerCarriesBorrowsAndKeepsToItsRange) {
    Boot();
    platform::Node& window = Spawn<MorgageWindow>("store/morgage_window").GetNode();
    window.Show();
    auto& picker = window.Find("FirstPayment")->Require<GetNumber>();
    // The range is set by hand because the window is merely shown here, not activated with an
    // item.
    picker.SetMinAndMax(25, 900);
    picker.SetNumber(99);
    // 99 + 1 carries into the hundreds. The maximum of 900 needs no thousands digit, so that one
    // is hidden.
    Play("tap FirstPayment/Ones/Up\nexpect hidden FirstPayment/Thousands");
    EXPECT_EQ(picker.Number(), 100);
    // A hundred less would be 0, below the minimum of 25, so that arrow is off. Ten less borrows
    // from the hundreds: 100 becomes 90.
    Play("expect not tappable FirstPayment/Hundreds/Down\ntap FirstPayment/Tens/Down");
    EXPECT_EQ(picker.Number(), 90);
    // From 895 a step of ten gives 905 and a step of a hundred 995, both above 900, while a step
    // of one gives 896 and is still allowed.
    picker.SetNumber(895);
    Play(
        "expect not tappable FirstPayment/Tens/Up\nexpect not tappable FirstPayment/Hundreds/Up\nexpect "
        "tappable FirstPayment/Ones/Up");
}

TEST_F(InstalmentsTest, NoPaymentIsBelowACoin) {
    Boot("store TUV-_coins 1000");
    auto& window = Spawn<MorgageWindow>("store/morgage_window");
    const auto& shoes = StoreDB::Instance->GetArrayOfCategory(StoreCategories::Shoes);
    window.Activate(**std::ranges::find_if(shoes, [](const auto* shoe) { return shoe->price == 100; }));
    const auto& firstPayment = NodeAt("FirstPayment").Require<GetNumber>();
    const auto& count = NodeAt("PaymentsCount").Require<GetNumber>();
    // One down and ten up takes the count from 6 to 15.
    Play("tap PaymentsCount/Ones/Down\ntap PaymentsCount/Tens/Up");
    EXPECT_EQ(count.Number(), 15);

    // 10 coins left make 14 payments of a coin, and 15 would make them nothing.
    Play("repeat 6\ntap FirstPayment/Tens/Up\nend\nrepeat 5\ntap FirstPayment/Ones/Up\nend");
    // The taps add 65 to a first payment that starts at a quarter of the price: 25 + 65 = 90. The
    // 10 coins left grow to 14.2 over 14 payments, a coin each, but to 14.5 over 15, which rounds
    // down to 0. The window therefore lowers the count itself.
    EXPECT_EQ(firstPayment.Number(), 90);
    EXPECT_EQ(count.Number(), 14);
    Play("expect not tappable PaymentsCount/Ones/Up");
    Play("tap FirstPayment/Tens/Down");
    // With 20 coins left, 15 payments share 29 coins and come to 1 each, so the count returns to
    // the 15 chosen earlier without a tap on its own picker.
    EXPECT_EQ(count.Number(), 15);
    Play("tap FirstPayment/Tens/Up\ntap MorgageWindow/OKButton");
    EXPECT_EQ(Me().PaymentsRemained(), 14);
    EXPECT_EQ(Me().EveryPaymentAmount(), 1);
    // Agreeing takes the first payment alone: 1000 - 90 = 910.
    EXPECT_EQ(Me().Coins(), 910);
}

// The window shows the item on offer; what is left, the interest, each payment and the whole deal follow the
// pickers.
TEST_F(InstalmentsTest, TheWindowSpellsOutTheDealAsThePickersMove) {
    Boot();
    auto& window = Spawn<MorgageWindow>("store/morgage_window");
    const auto& bikes = StoreDB::Instance->GetArrayOfCategory(StoreCategories::Bikes);
    const auto* offered = *std::ranges::find_if(bikes, [](const auto* bike) { return bike->price == 10000; });
    const auto& picture = window.GetNode().Find("Item")->Require<platform::Image>();
    // If the two bikes shared a picture, a window that kept the first one after the second
    // Activate would still pass.
    ASSERT_NE(bikes.back()->sprite, offered->sprite);
    window.Activate(*bikes.back());
    EXPECT_EQ(picture.GetPicture(), bikes.back()->sprite);
    window.Activate(*offered);
    EXPECT_EQ(picture.GetPicture(), offered->sprite);
    // The window opens with a quarter down and six payments: 10,000 - 2500 = 7500, plus 18 percent
    // is 8850, and 8850 / 6 = 1475.
    Play(
        "expect text CashPrice/Label 10,000\nexpect text FirstPayment/Remaining 7500\nexpect text Interest "
        "7500\nexpect text Interest 18\nexpect "
        "text Interest 8850\nexpect text EachPayment 1475\nexpect text Deal 2500\nexpect text Deal 1475");
    Play("tap FirstPayment/Thousands/Up\ntap PaymentsCount/Ones/Up");
    // Now 3500 is paid first over seven payments: 6500 x 1.21 = 7865, and 7865 / 7 = 1123.6 is
    // rounded down to 1123.
    Play(
        "expect text FirstPayment/Remaining 6500\nexpect text Interest 21\nexpect text Interest 7865\nexpect "
        "text EachPayment 7\nexpect text EachPayment 1123\nexpect text Deal 3500\nexpect text Deal 1123");
}

TEST_F(InstalmentsTest, APlanKeptWithNothingToPayAsksACoinForEachPayment) {
    Boot(
        "store TUV-_coins 100\nstore TUV-morgage_cat 4\nstore TUV-morgage_item 1\nstore TUV-morgage_payment "
        "0\nstore TUV-morgage_remainedpays 15\nstore TUV-morgage_rounds 0");
    Spawn<PayMorgageWindow>("economy/pay_morgage_window").Activate();
    Play("tap PayAllButton\nuntil hidden PayMorgageWindow within 2");
    EXPECT_FALSE(Me().HasMorgageItem());
    // The stored payment of 0 is charged as 1, so paying off the 15 that remain costs 15 of the
    // 100 coins.
    EXPECT_EQ(Me().Coins(), 85);
}

// A payment asked for before its round is an early one, which may wait; one due or overdue may only be put
// off.
TEST_F(InstalmentsTest, ThePaymentWindowTellsAnEarlyPaymentFromADueOrAnOverdueOne) {
    Boot(
        "store TUV-_coins 100\nstore TUV-morgage_cat 5\nstore TUV-morgage_item 4\nstore TUV-morgage_payment "
        "80\nstore TUV-morgage_remainedpays 3");
    const struct {
        int rounds;
        const char *button, *plea;
    } kCases[] = {{2, "NotNowButton", "هنوز"},
                  {1, "NotNowButton", "هنوز"},
                  {0, "LaterButton", "برج"},
                  {-1, "LaterButton", "عقب"}};
    for (const auto& [rounds, button, plea] : kCases) {
        SCOPED_TRACE(rounds);
        // The restart makes the game read the new count from storage, as it would when the player
        // opens it again.
        Play(platform::Format("store TUV-morgage_rounds {}\nrestart\nuntil tappable NormalButton", rounds));
        Spawn<PayMorgageWindow>("economy/pay_morgage_window").Activate();
        // The std::string makes this a comparison of text; two plain char pointers would be
        // compared by address.
        const std::string other = button == std::string("LaterButton") ? "NotNowButton" : "LaterButton";
        Play(platform::Format("until shown {} within 2\nexpect hidden {}\nexpect text Plea {}", button, other,
                              plea));
    }
}

TEST_F(InstalmentsTest, AnItemGivenUpComesBackWithTheLastOverduePayment) {
    Boot(
        "store TUV-_coins 50\nstore TUV-morgage_cat 5\nstore TUV-morgage_item 4\nstore "
        "TUV-selectedItemOnCat5 4\n"
        "store TUV-morgage_payment 80\nstore TUV-morgage_remainedpays 1\nstore TUV-morgage_rounds -1");
    auto& window = Spawn<PayMorgageWindow>("economy/pay_morgage_window");
    window.Activate();
    // 50 coins do not cover the 80, so PayButton leads to the coins window. Putting off an overdue
    // payment then costs the player the bike once the question is answered with yes, and the first
    // bike is selected in its place.
    Play("tap PayButton\ntap MoreCoinsWindow/CloseButton\ntap LaterButton\ntap MessageBox/YesButton");
    EXPECT_EQ(Me().GetSelectedItem(StoreCategories::Bikes), 0);

    // 50 + 30 is exactly the payment, which must be enough and leave 0. As it is the last one, the
    // bike is now owned outright and selected again.
    Me().AddCoins(30);
    window.Activate();
    Play("tap PayButton\ntap MessageBox/YesButton");
    EXPECT_FALSE(window.GetNode().IsShownInTree()) << "paid, the window closes";
    EXPECT_TRUE(Me().HasItem(StoreCategories::Bikes, 4));
    EXPECT_EQ(Me().GetSelectedItem(StoreCategories::Bikes), 4);
    EXPECT_EQ(Me().Coins(), 0);
}

TEST_F(InstalmentsTest, AnItemOnInstalmentsIsWornWhenTappedUntilAPaymentIsOverdue) {
    Boot(
        "store TUV-_coins 0\nstore TUV-morgage_cat 5\nstore TUV-morgage_item 4\nstore TUV-morgage_payment "
        "80\nstore TUV-morgage_remainedpays 3");
    // Opens the garage's list at the bike, so many rounds before its next payment, wearing the first bike.
    const auto openTheListWith = [this](int rounds) {
        // Starting from bike 0 means that a later selection of 4 can only have come from the tap
        // on its slot.
        Me().ItemSelected(StoreCategories::Bikes, 0);
        Play(platform::Format("store TUV-morgage_rounds {}\nrestart\nuntil tappable NormalButton", rounds));
        StoreController::OpenAt(StoreCategories::Bikes, 4);
        Play("until scene 1-Bikes\ntap BikesButton");
    };

    // Its last round before the payment is still its own, and it alone tells of payments left. Only a
    // bike for sale shows its price.
    openTheListWith(1);
    Play(
        "expect hidden \"Slot 4/PaymentDue\"\nexpect text \"Slot 4/Instalments\" 3\nexpect hidden \"Slot "
        "3/Instalments\"\nexpect hidden \"Slot 4/ForSale\"\nexpect hidden \"Slot 0/ForSale\"\nexpect shown "
        "\"Slot 3/ForSale\"\ntap \"Slot 4\"");
    EXPECT_EQ(Me().GetSelectedItem(StoreCategories::Bikes), 4);

    // In the round that its payment is due in, it says so and may still be worn.
    openTheListWith(0);
    // The wait gives a payment window time to appear, so that finding it hidden means something.
    Play("expect shown \"Slot 4/PaymentDue\"\ntap \"Slot 4\"\nwait 1\nexpect hidden CurrentMorgageWindow");
    EXPECT_EQ(Me().GetSelectedItem(StoreCategories::Bikes), 4);

    // One round past due, the same tap opens the payment window and bike 0 stays selected.
    openTheListWith(-1);
    Play("expect shown \"Slot 4/PaymentDue\"\ntap \"Slot 4\"\nuntil shown CurrentMorgageWindow within 2");
    EXPECT_EQ(Me().GetSelectedItem(StoreCategories::Bikes), 0);
}

TEST_F(InstalmentsTest, AnItemThatArrivesAnotherWayEndsItsInstalments) {
    Boot(
        "store TUV-morgage_cat 5\nstore TUV-morgage_item 16\nstore TUV-morgage_payment 900\nstore "
        "TUV-morgage_remainedpays 4\nstore TUV-morgage_rounds 3");
    // The item bought is the very one under the plan, so the four payments left are dropped. A
    // stored category of -1 stands for no plan, and the change must reach storage or a restart
    // would bring the debt back.
    Me().BoughtItem(StoreCategories::Bikes, 16);
    EXPECT_FALSE(Me().HasMorgageItem());
    Play("expect stored TUV-morgage_cat == -1");
}

using InstalmentsInARun = RunTest;

TEST_F(InstalmentsInARun, TheGameOverTellsOfTheNextPaymentAndOpensItsWindowWhenTapped) {
    Boot(
        "store TUV-morgage_cat 5\nstore TUV-morgage_item 4\nstore TUV-morgage_payment 80\nstore "
        "TUV-morgage_remainedpays 3\nstore TUV-morgage_rounds 4");
    StartRun();
    // The end of the run uses up one round, taking 4 to 3. As the payment is not due yet, its
    // window stays away until the notifier is tapped.
    Hero().Crash(nullptr);
    Play(
        "include shared/game-over.play\nexpect hidden PayMorgageWindow\nexpect text MorgageNotifier 3\ntap "
        "MorgageNotifier\nuntil shown PayMorgageWindow within 2\nexpect hidden MorgageNotifier");
}

TEST_F(InstalmentsInARun, APaymentPutOffAtTheEndOfItsLastRoundIsShownAsDue) {
    Boot(
        "store TUV-_coins 10\nstore TUV-morgage_cat 5\nstore TUV-morgage_item 4\nstore TUV-morgage_payment "
        "80\nstore TUV-morgage_remainedpays 3\nstore TUV-morgage_rounds 1");
    StartRun();
    // Here the count falls from 1 to 0, so the payment window comes up by itself before the
    // game-over menu. Once the payment is put off, the notifier must say that it is due instead of
    // showing a number of rounds.
    Hero().Crash(nullptr);
    Play(
        "until shown PayMorgageWindow within 10\ntap LaterButton\ntap-if-shown MessageBox/YesButton\nuntil "
        "shown GameOverMenu within 5\nexpect text MorgageNotifier \"وقت قسطه\"");
}

}  // namespace
}  // namespace zarvo
