#pragma once

#include "platform/content/display_text.h"
#include "shell/windows/window_base.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo {

// A window that shows what is owed on the instalment item, and takes one payment or all of them.
class DebtWindow : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    virtual void PayButton_Click();
    void PayAllButton_Click();

protected:
    void Activating() override;
    void Paid();

private:
    platform::Ref<platform::Image> itemImage;
    platform::Ref<platform::Text> descText;
    platform::DisplayText descFormatString;

    int totalAmount = 0;
};

// The store's reminder of the running instalments.
class CurrentMorgageItemWindow final : public DebtWindow {
public:
    void Describe(platform::Schema& schema) override;

    void ActivateAlreadyHasMorgageItem() { Open(false); }
    void ActivatePayOverduePayment() { Open(true); }

private:
    void Open(bool isOverdue);

    platform::Ref<platform::Node> alreadyHasMorgageItemLayout;
    platform::Ref<platform::Node> payOverDuePaymentLayout;
};

}  // namespace zarvo
