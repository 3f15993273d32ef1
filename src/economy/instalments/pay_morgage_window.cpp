/*
 * Runs the window that collects an instalment, whether it is due, overdue or paid ahead of time.
 * Activating picks the layout and the text from the rounds left until the next payment, and notes
 * whether the payment is overdue. The buttons then act on the current user or on the store, and
 * the overdue note decides whether a payment is followed by the offer to select the item.
 */
#include "economy/instalments/pay_morgage_window.h"

#include "economy/store/store_db.h"
#include "platform/content/schema.h"
#include "platform/ui/text.h"
#include "shell/players/user.h"
#include "shell/windows/common_ui.h"
#include "shell/windows/message_box.h"
#include "text/text_dictionary.h"

namespace zarvo {

REGISTER_COMPONENT(PayMorgageWindow);

void PayMorgageWindow::Describe(platform::Schema& schema) {
    DebtWindow::Describe(schema);
    schema.Field("payMorgageLayout", payMorgageLayout);
    schema.Field("earlyPayLayout", earlyPayLayout);
    schema.Field("myText", myText);
    schema.Field("payString", payString);
    schema.Field("earlyPayString", earlyPayString);
    schema.Field("payOverdueString", payOverdueString);
    schema.Action("LaterButton_Click", [this] { LaterButton_Click(); });
}

void PayMorgageWindow::Activating() {
    DebtWindow::Activating();
    const int rounds = User::CurrentUser->RoundsUntilNextPayment();
    // Zero rounds means due now: 2 shows the early layout, while 0 and -1 share the paying layout
    // and differ only in the text.
    const bool isEarly = rounds > 0;
    isPaymentOverdue = rounds < 0;
    payMorgageLayout->SetShown(!isEarly);
    earlyPayLayout->SetShown(isEarly);
    myText->SetText(TextDictionary::Instance->FormatText(isEarly            ? earlyPayString
                                                         : isPaymentOverdue ? payOverdueString
                                                                            : payString));
}

void PayMorgageWindow::PayButton_Click() {
    // Noted now, since the last payment ends the instalments.
    const auto selectItem = [item = User::CurrentUser->MorgageItem()] {
        User::CurrentUser->ItemSelected(item.category, item.itemIndex);
    };
    User::CurrentUser->PayMorgage([&] {
        Paid();
        // The flag still tells the state at the opening, as the rounds are not asked for again
        // after the payment.
        if (isPaymentOverdue)
            CommonUI::Instance->messageBox->Ask(TextMessages::WantToSelectMorgageItem, {this, selectItem});
    });
}

void PayMorgageWindow::LaterButton_Click() {
    const auto close = [this] { Deactivate(); };
    // Both answers close the window, but this one turns to the store first.
    const auto giveItemUp = [this] {
        StoreDB::Instance->SetSomeItemInsteadOfMorgageItem();
        Deactivate();
    };
    CommonUI::Instance->messageBox->Ask(TextMessages::NotPayingMorgageConsequenses, {this, giveItemUp},
                                        {this, close});
}

}  // namespace zarvo
