/*
 * Shows an incoming call under the caller's name and raises OnDone when it is answered.
 */
#include "ride/indicators/phone_indicator.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(PhoneIndicator);

// A finger that is still steering must not answer by accident.
constexpr float kSecondsBeforeAnswering = 1;

void PhoneIndicator::Describe(Schema& schema) {
    schema.Field("myButton", myButton);
    schema.Field("callerIDText", callerIDText);
    schema.Action("Phone_Click", [this] {
        // Hidden before OnDone is raised, so that a listener may activate the next call without it
        // being hidden right after.
        Deactivate();
        OnDone.Raise();
    });
}

void PhoneIndicator::Activate(const std::string& callerName) {
    callerIDText->SetText(callerName);
    // Locks the button anew for each call, until the delayed step below frees it.
    myButton->SetInteractable(false);
    GetNode().Show();
    Invoke(kSecondsBeforeAnswering, [this] { myButton->SetInteractable(true); });
}

void PhoneIndicator::Deactivate() {
    GetNode().Hide();
}

}  // namespace zarvo
