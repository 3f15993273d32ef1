/*
 * Turns written content into a question menu, and keeps each topic's discussed mark in PlayerData
 * under a key made from the menu's ID and the topic's place in the list.
 */
#include "storyscene/questions/multi_question_data.h"

#include "platform/core/log.h"
#include "shell/players/player_data.h"

namespace zarvo {

void MultiQuestionData::Question::Describe(platform::Schema& schema) {
    schema.Field("QuestionTitleCode", QuestionTitleCode);
    schema.Field("Data", Data);
}

bool MultiQuestionData::Question::Used() const {
    // With the ID "park", the third topic's key is "park-2-Used". A key never written reads as 0,
    // so the topic is unused.
    return PlayerData::GetInt(id + "-Used", 0) == 1;
}

void MultiQuestionData::Question::SetUsed(bool isUsed) const {
    PlayerData::SetInt(id + "-Used", isUsed);
}

MultiQuestionData MultiQuestionData::FromContent(const platform::Value& written) {
    MultiQuestionData data;
    platform::Schema::Fill(data, written, {});
    // Needs the filled ID and Questions, so it comes after Fill.
    data.MakeID();
    return data;
}

void MultiQuestionData::Describe(platform::Schema& schema) {
    schema.Field("ID", ID);
    schema.Field("Questions", Questions);
    schema.Field("WithCloseQuestions", WithCloseQuestions);
}

void MultiQuestionData::MakeID() {
    for (size_t index = 0; index < Questions.size(); ++index)
        Questions[index].id = platform::Format("{}-{}", ID, index);
}

}  // namespace zarvo
