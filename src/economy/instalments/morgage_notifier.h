#pragma once

#include "platform/content/display_text.h"
#include "platform/core/component.h"

namespace platform {
class Text;
}

namespace zarvo {

// The badge on the game-over window that counts the runs until the next payment.
class MorgageNotifier final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Activate();
    void Deactivate();
    void Button_Click();

private:
    platform::Ref<platform::Text> roundsText;
    platform::DisplayText morgageFormatString;
    platform::DisplayText overdueMorgageFormatString;
};

}  // namespace zarvo
