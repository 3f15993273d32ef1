/*
 * Declares the debt window that picks one of two layouts and one of three texts by how the payment
 * stands each time it opens.
 */
#pragma once

#include "economy/instalments/debt_window.h"
#include "platform/content/display_text.h"

namespace platform {
class Text;
}

namespace zarvo {

// Asks for a payment after a run, or takes one early.
class PayMorgageWindow final : public DebtWindow {
public:
    void Describe(platform::Schema& schema) override;

    void PayButton_Click() override;
    void LaterButton_Click();

private:
    void Activating() override;

    platform::Ref<platform::Node> payMorgageLayout;
    platform::Ref<platform::Node> earlyPayLayout;
    platform::Ref<platform::Text> myText;
    platform::DisplayText payString;
    platform::DisplayText earlyPayString;
    platform::DisplayText payOverdueString;

    // Set in Activating and read once the payment has gone through.
    bool isPaymentOverdue = false;
};

}  // namespace zarvo
