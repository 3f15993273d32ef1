/*
 * Lets the player set a first payment and a number of payments, and shows the resulting plan at
 * once. A change of the first payment can narrow the range of counts, so its handler fits the
 * count before it shows the plan. The count picker reports changes made by the player and by the
 * fitting alike, and isFittingPaymentsCount tells them apart. All figures come from MorgagePlan,
 * for the limits as well as for the texts and the purchase.
 */
#include "economy/instalments/morgage_window.h"

#include <algorithm>

#include "economy/coins/price_text.h"
#include "economy/instalments/get_number.h"
#include "economy/store/store_items.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/helpers/math_helper.h"
#include "shell/players/user.h"

namespace zarvo {
namespace {

using MathHelper::GetStringWithComma;
using platform::Format;
using platform::RoundToInt;

constexpr float kLeastFirstShare = 0.25f;
constexpr float kMostFirstShare = 0.9f;
constexpr int kFewestPayments = 2;
constexpr int kMostPayments = 15;
constexpr int kUsualPayments = 6;
// Grows with the count and applies to the whole remainder: 6 payments cost 18 percent, 15 cost 45.
constexpr int kInterestPercentPerPayment = 3;
constexpr int kLeastPaymentCoins = 1;

// Past some count the payments of a small remainder would round down to nothing: the fewer payments of the
// remainder are the most that is offered.
int MostPayments(int price, int firstPayment) {
    // For a price of 10 with 3 paid first, 7 remain. Ten payments make 9 coins with interest, too
    // few for one each, but nine payments also make 9, so the answer is 9. The smallest count is
    // returned untested, as MostFirstPayment has made sure that it works where it can.
    for (int count = kMostPayments; count > kFewestPayments; --count) {
        if (MorgagePlan(price, firstPayment, count).eachPayment >= kLeastPaymentCoins) return count;
    }
    return kFewestPayments;
}

// Lowered only for a price so small that what the largest share leaves could not be paid in coins.
int MostFirstPayment(int price, int leastFirstPayment) {
    int most = RoundToInt(kMostFirstShare * static_cast<float>(price));
    // A price of 4 starts at 4 and leaves nothing to pay. At 3 the single coin left cannot be
    // split in two, and at 2 each payment is one coin, so 2 is the most.
    while (most > leastFirstPayment &&
           MorgagePlan(price, most, kFewestPayments).eachPayment < kLeastPaymentCoins) {
        --most;
    }
    return most;
}

}  // namespace

REGISTER_COMPONENT(MorgageWindow);

// Each member is worked out from earlier ones, so the class must declare them in this order. A
// price of 1000 with 250 first and 6 payments leaves 750, adds 18 percent to make 885, and asks
// 147 each time. The division drops the fraction, and paymentsCount must not be 0.
MorgagePlan::MorgagePlan(int price, int firstPayment, int paymentsCount)
    : remaining(price - firstPayment),
      interestPercent(paymentsCount * kInterestPercentPerPayment),
      remainingWithInterest(
          remaining + RoundToInt(static_cast<float>(interestPercent) / 100 * static_cast<float>(remaining))),
      eachPayment(remainingWithInterest / paymentsCount) {}

void MorgageWindow::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("firstPayment", firstPayment);
    schema.Field("paymentsCount", paymentsCount);
    schema.Field("contentTransform", contentTransform);
    schema.Field("itemImage", itemImage);
    schema.Field("originalPriceText", originalPriceText);
    schema.Field("remainingText", remainingText);
    schema.Field("statsText", statsText);
    schema.Field("shortResultText", shortResultText);
    schema.Field("fullResultText", fullResultText);
    schema.Field("statsFormatString", statsFormatString);
    schema.Field("resultFormatString", resultFormatString);
    schema.Field("fullResultFormatString", fullResultFormatString);
    schema.Action("OKButton_Click", [this] { OKButton_Click(); });
    schema.Action("CancelButton_Click", [this] { CancelButton_Click(); });
}

void MorgageWindow::OnCreate() {
    firstPayment->OnNumberChanged.Subscribe(this, [this] {
        FitPaymentsCount();
        ShowPlan();
    });
    paymentsCount->OnNumberChanged.Subscribe(this, [this] {
        // While the count is being fitted, the picker also reports limits and half-set numbers,
        // which must not replace what the player chose.
        if (!isFittingPaymentsCount) wantedPayments = paymentsCount->Number();
        ShowPlan();
    });
}

void MorgageWindow::Activate(const StoreItemStruct& wanted) {
    // Set before the pickers are touched, since their events already fit and show a plan for this
    // item. Only the address is kept, so the item must outlive its use here.
    item = &wanted;
    itemImage->SetPicture(item->sprite);
    originalPriceText->SetText(GetStringWithComma(item->price));

    wantedPayments = kUsualPayments;
    const int leastFirstPayment = RoundToInt(kLeastFirstShare * static_cast<float>(item->price));
    // A price of 1000 allows a first payment from 250 to 900.
    firstPayment->SetMinAndMax(leastFirstPayment, MostFirstPayment(item->price, leastFirstPayment));
    firstPayment->SetNumber(leastFirstPayment);
    FitPaymentsCount();
    ShowPlan();
    contentTransform->SetLocalY(0);
    WindowBase::Activate();
}

MorgagePlan MorgageWindow::Plan() const {
    return {item->price, firstPayment->Number(), paymentsCount->Number()};
}

// The count that the player chose comes back when a smaller first payment allows it again.
void MorgageWindow::FitPaymentsCount() {
    // The first payment may report a change before an item has been given.
    if (!item) return;
    const int most = MostPayments(item->price, firstPayment->Number());
    // If the player chose 12 and only 9 are possible, 9 is shown while wantedPayments stays 12.
    // MostPayments never returns less than kFewestPayments, so the bounds are in order.
    const int count = std::clamp(wantedPayments, kFewestPayments, most);
    if (paymentsCount->Max() == most && paymentsCount->Number() == count) return;
    // Covers both calls below, as each of them raises OnNumberChanged.
    isFittingPaymentsCount = true;
    paymentsCount->SetMinAndMax(kFewestPayments, most);
    paymentsCount->SetNumber(count);
    isFittingPaymentsCount = false;
}

void MorgageWindow::ShowPlan() {
    const int count = paymentsCount->Number();
    // The picker passes through 0 when it is set from 6 to 10, because the ones change first. A
    // plan for 0 payments would divide by zero.
    if (count == 0) return;
    const MorgagePlan plan = Plan();
    const std::string eachPayment = GetStringWithComma(plan.eachPayment);
    remainingText->SetText(PriceText(plan.remaining));
    statsText->SetText(Format(statsFormatString, GetStringWithComma(plan.remaining), plan.interestPercent,
                              GetStringWithComma(plan.remainingWithInterest)));
    shortResultText->SetText(Format(resultFormatString, count, eachPayment));
    fullResultText->SetText(Format(fullResultFormatString, firstPayment->Number(), count, eachPayment));
}

void MorgageWindow::OKButton_Click() {
    // Passes on the same figures that ShowPlan displays. The window closes only when the callback
    // runs.
    User::CurrentUser->BuyByMorgage(*item, firstPayment->Number(), Plan().eachPayment,
                                    paymentsCount->Number(), [this] { Deactivate(); });
}

}  // namespace zarvo
