#pragma once

#include "platform/content/display_text.h"
#include "shell/windows/window_base.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo {

class GetNumber;
struct StoreItemStruct;

// What is still owed after the first payment, and how it is spread over the others.
struct MorgagePlan {
    MorgagePlan(int price, int firstPayment, int paymentsCount);

    int remaining;
    int interestPercent;
    int remainingWithInterest;
    int eachPayment;
};

// The store's window for buying an item by instalments.
class MorgageWindow final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    void Activate(const StoreItemStruct& wanted);
    void OKButton_Click();
    void CancelButton_Click() { Deactivate(); }

private:
    void OnCreate() override;
    MorgagePlan Plan() const;
    void FitPaymentsCount();
    void ShowPlan();

    platform::Ref<GetNumber> firstPayment;
    platform::Ref<GetNumber> paymentsCount;
    platform::Ref<platform::Node> contentTransform;
    platform::Ref<platform::Image> itemImage;
    platform::Ref<platform::Text> originalPriceText;
    platform::Ref<platform::Text> remainingText;
    platform::Ref<platform::Text> statsText;
    platform::Ref<platform::Text> shortResultText;
    platform::Ref<platform::Text> fullResultText;
    platform::DisplayText statsFormatString;
    platform::DisplayText resultFormatString;
    platform::DisplayText fullResultFormatString;

    const StoreItemStruct* item = nullptr;
    int wantedPayments = 0;
    bool isFittingPaymentsCount = false;
};

}  // namespace zarvo
