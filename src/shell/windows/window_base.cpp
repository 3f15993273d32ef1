#include "shell/windows/window_base.h"

#include "platform/content/schema.h"

namespace zarvo {

REGISTER_COMPONENT(WindowBase);

void WindowBase::Describe(platform::Schema& schema) {
    schema.Action("Activate", [this] { Activate(); });
    schema.Action("Deactivate", [this] { Deactivate(); });
    schema.Action("CloseButton_Click", [this] { CloseButton_Click(); });
}

void WindowBase::Activate() {
    Activating();
    GetNode().Show();
    Activated();
}

void WindowBase::Deactivate() {
    Deactivating();
    GetNode().Hide();
    Deactivated();
}

}  // namespace zarvo
