/*
 * Words the badge by whether a payment is still ahead or already due, and leads from it to the
 * payment window. The count is read on Activate, so it stays as it was until the next one.
 */
#include "economy/instalments/morgage_notifier.h"

#include "economy/instalments/pay_morgage_window.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/text.h"
#include "ride/hud/gameplay_ui.h"
#include "shell/players/user.h"

namespace zarvo {

REGISTER_COMPONENT(MorgageNotifier);

void MorgageNotifier::Describe(platform::Schema& schema) {
    schema.Field("roundsText", roundsText);
    schema.Field("morgageFormatString", morgageFormatString);
    schema.Field("overdueMorgageFormatString", overdueMorgageFormatString);
    schema.Action("Button_Click", [this] { Button_Click(); });
}

void MorgageNotifier::Activate() {
    const int rounds = User::CurrentUser->RoundsUntilNextPayment();
    roundsText->SetText(
        platform::Format(rounds > 0 ? morgageFormatString : overdueMorgageFormatString, rounds));
    GetNode().Show();
}

void MorgageNotifier::Deactivate() {
    GetNode().Hide();
}

void MorgageNotifier::Button_Click() {
    Deactivate();
    // Without a GameplayUI the press only hides the badge.
    if (GameplayUI::Instance) GameplayUI::Instance->payMorgageWindow->Activate();
}

}  // namespace zarvo
