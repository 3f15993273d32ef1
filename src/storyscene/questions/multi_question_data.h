#pragma once

#include <string>
#include <vector>

#include "platform/content/record.h"
#include "storyscene/conversation/conversation_data.h"

namespace zarvo {

// The topics of a question menu. Those that a player has discussed are remembered.
struct MultiQuestionData {
    struct Question {
        void Describe(platform::Schema& schema);
        bool Used() const;
        void SetUsed(bool isUsed) const;

        std::string id;
        std::string QuestionTitleCode;  // the title, as typed
        platform::Record<ConversationData> Data;
    };

    static MultiQuestionData FromContent(const platform::Value& written);
    void Describe(platform::Schema& schema);
    void MakeID();

    std::string ID;
    std::vector<Question> Questions;
    bool WithCloseQuestions = false;
};

}  // namespace zarvo
