/*
 * Deactivates the window on Button_Click and only then raises OnDone, so listeners run after the
 * window has been told to close.
 */
#include "ride/stunts/move_balance_tutorial.h"

#include "platform/content/schema.h"
#include "shell/windows/window_base.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(MoveBalanceTutorial);

void MoveBalanceTutorial::Describe(Schema& schema) {
    WindowBase::Describe(schema);
    schema.Action("Button_Click", [this] {
        Deactivate();
        OnDone.Raise();
    });
}

}  // namespace zarvo
