/*
 * Opens the menu from a content action at this node's position, and runs onAllDiscussed only if
 * the menu closes with no topic left.
 */
#include "storyscene/questions/multi_question_opener.h"

#include "storyscene/questions/multi_question_system.h"

namespace zarvo {

REGISTER_COMPONENT(MultiQuestionOpener);

void MultiQuestionOpener::Describe(platform::Schema& schema) {
    schema.Field("menu", menu);
    schema.Field("onAllDiscussed", onAllDiscussed);
    schema.Action("Open", [this] { Open(); });
}

void MultiQuestionOpener::Open() {
    // Leaving by the closing entry with topics unheard passes false, and nothing runs.
    const auto closed = [this](bool isAllDiscussed) {
        if (isAllDiscussed) onAllDiscussed();
    };
    MultiQuestionSystem::Instance->PlayMultiQuestion(*menu, GetNode().Position(), {this, closed});
}

}  // namespace zarvo
