/*
 * Shows and hides a page and offers its four operations as named actions. Activate and Deactivate
 * are virtual, so the actions reach a subclass's override; Done and Canceled only raise events and
 * leave the page showing.
 */
#include "economy/store/sections/sub_section.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"

namespace zarvo {

REGISTER_COMPONENT(SubSection);

void SubSection::Describe(platform::Schema& schema) {
    schema.Action("Activate", [this] { Activate(); });
    schema.Action("Deactivate", [this] { Deactivate(); });
    schema.Action("Canceled", [this] { Canceled(); });
    schema.Action("Done", [this](const std::string& info) { Done(info); });
}

void SubSection::Activate() {
    GetNode().Show();
}

void SubSection::Deactivate() {
    GetNode().Hide();
}

}  // namespace zarvo
