#include "shell/windows/common_ui.h"

#include "platform/content/schema.h"
#include "shell/players/register_name_window.h"
#include "shell/windows/message_box.h"

namespace zarvo {

REGISTER_COMPONENT(CommonUI);

void CommonUI::Describe(platform::Schema& schema) {
    schema.Field("registerNameWindow", registerNameWindow);
    schema.Field("messageBox", messageBox);
}

void CommonUI::Start() {
    registerNameWindow->Deactivate();
    messageBox->Deactivate();
}

void CommonUI::BuyCoins() {
    // WIRE(economy): moreCoinsWindow.Activate(0).
}

}  // namespace zarvo
