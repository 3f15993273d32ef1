/*
 * Works out the debt each time the window opens and settles it through User. Both ways of paying
 * end in Paid, which runs only as part of a payment's callback, so without that callback the
 * buttons leave the window open. CurrentMorgageItemWindow adds a choice between two layouts to the
 * same flow.
 */
#include "economy/instalments/debt_window.h"

#include "economy/store/store_db.h"
#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/game_controller.h"
#include "shell/helpers/math_helper.h"
#include "shell/players/user.h"

namespace zarvo {

REGISTER_COMPONENT(DebtWindow);
REGISTER_COMPONENT(CurrentMorgageItemWindow);

void DebtWindow::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("itemImage", itemImage);
    schema.Field("descText", descText);
    schema.Field("descFormatString", descFormatString);
    // PayButton_Click is virtual, so the button reaches a derived window's override through this
    // same action.
    schema.Action("PayButton_Click", [this] { PayButton_Click(); });
    schema.Action("PayAllButton_Click", [this] { PayAllButton_Click(); });
}

void DebtWindow::Activating() {
    using MathHelper::GetStringWithComma;
    const User& user = *User::CurrentUser;
    const StoreItemRefrence item = user.MorgageItem();
    itemImage->SetPicture(StoreDB::Instance->GetItemOfCategory(item.category, item.itemIndex).sprite);
    // Four payments of 250 left make 1000. PayAllButton_Click charges this stored sum, the one
    // that the text shows.
    totalAmount = user.PaymentsRemained() * user.EveryPaymentAmount();
    descText->SetText(platform::Format(descFormatString, user.PaymentsRemained(),
                                       GetStringWithComma(user.EveryPaymentAmount()),
                                       GetStringWithComma(totalAmount)));
}

void DebtWindow::PayButton_Click() {
    User::CurrentUser->PayMorgage([this] { Paid(); });
}

void DebtWindow::PayAllButton_Click() {
    User::CurrentUser->Buy(totalAmount, [this] {
        // The sum has just covered all the payments that were left, so the instalments end here
        // instead of being counted down.
        User::CurrentUser->CancelMorgage();
        Paid();
    });
}

void DebtWindow::Paid() {
    GameController::Instance->kachingSound->Play();
    Deactivate();
}

void CurrentMorgageItemWindow::Describe(platform::Schema& schema) {
    DebtWindow::Describe(schema);
    schema.Field("alreadyHasMorgageItemLayout", alreadyHasMorgageItemLayout);
    schema.Field("payOverDuePaymentLayout", payOverDuePaymentLayout);
}

void CurrentMorgageItemWindow::Open(bool isOverdue) {
    // Exactly one of the two layouts is shown, and both are set before the window appears.
    alreadyHasMorgageItemLayout->SetShown(!isOverdue);
    payOverDuePaymentLayout->SetShown(isOverdue);
    Activate();
}

}  // namespace zarvo
