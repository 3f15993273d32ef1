#pragma once

#include "platform/content/call_list.h"
#include "platform/content/record.h"
#include "platform/core/component.h"
#include "storyscene/questions/multi_question_data.h"

namespace zarvo {

// Lets content open a question menu, and go on once all of its topics have been discussed.
class MultiQuestionOpener final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;
    void Open();

private:
    platform::Record<MultiQuestionData> menu;
    platform::CallList onAllDiscussed;
};

}  // namespace zarvo
