/*
 * Runs a question menu from opening to closing. PlayMultiQuestion creates the buttons and freezes
 * the courier; a tap sends the entries away, and StartQuestion plays the topic's conversation.
 * OnEndQuestion then marks the topic used and either brings the same buttons back or closes
 * through DeactiveSystem, which reports to the caller. The members hold the state of a single open
 * menu.
 */
#include "storyscene/questions/multi_question_system.h"

#include <algorithm>

#include "platform/core/log.h"
#include "storyscene/conversation/conversation_system.h"
#include "storyscene/questions/multi_question_button.h"
#include "storyscene/questions/multi_question_data.h"
#include "storyscene/walk/story_game_play.h"
#include "text/language_handler.h"
#include "text/persian_lang.h"

namespace zarvo {
namespace {

// Leaves the menu with the topics that are still unheard.
constexpr char kClosingEntry[] = "...";

}  // namespace

REGISTER_COMPONENT(MultiQuestionSystem);

void MultiQuestionSystem::Describe(platform::Schema& schema) {
    schema.Field("root", root);
    schema.Field("ParentOfButtonsRect", ParentOfButtonsRect);
    schema.Field("entryTemplate", entryTemplate);
    schema.Field("closingTemplate", closingTemplate);
    schema.Field("EachButtomDelay", EachButtomDelay);
}

void MultiQuestionSystem::PlayMultiQuestion(const MultiQuestionData& menu, platform::Vector3 targetPos,
                                            platform::Callback<bool> onEnd) {
    if (Story_GamePlay::Instance) Story_GamePlay::Instance->CharacterLookAtPoint(targetPos);
    PlayMultiQuestion(menu, std::move(onEnd));
    OnStartMultiQuestion.Raise();
}

void MultiQuestionSystem::PlayMultiQuestion(const MultiQuestionData& menu, platform::Callback<bool> onEnd) {
    // Only the address is kept, so the menu must stay alive and in place until DeactiveSystem has
    // run.
    data = &menu;
    questionOnEndCall = std::move(onEnd);
    // The flag counts as one more entry: three topics with WithCloseQuestions give four, and index
    // 3, the first past the topics, is the closing one.
    Buttons.resize(menu.Questions.size() + menu.WithCloseQuestions);
    for (int index = 0; index < std::ssize(Buttons); ++index) {
        const platform::Template& look = IsTopic(index) ? entryTemplate : closingTemplate;
        Buttons[index] = &look.Instantiate<UI_MultiQuestion_Button>(ParentOfButtonsRect.Get());
    }
    if (Story_GamePlay::Instance) Story_GamePlay::Instance->FreezeCharacter();
    root->Show();
    BringEntriesIn();
}

bool MultiQuestionSystem::IsTopic(int index) const {
    return index < std::ssize(data->Questions);
}

void MultiQuestionSystem::BringEntriesIn() {
    for (int index = 0; index < std::ssize(Buttons); ++index) {
        const MultiQuestionData::Question* topic = IsTopic(index) ? &data->Questions[index] : nullptr;
        // With a delay of 0.2 the third entry starts after 0.4 seconds. Used topics still come in
        // but cannot be chosen; the closing entry can.
        Buttons[index]->Init(index, GetText(topic ? topic->QuestionTitleCode : kClosingEntry),
                             EachButtomDelay * index, !topic || !topic->Used());
    }
}

std::string MultiQuestionSystem::GetText(const std::string& id) {
    const auto text = LanguageHandler::Instance->GetTranslatedText(id);
    // Right-to-left text is converted here because the button shows what it is given unchanged.
    return text.RTLRequired ? PersianLang::Instance->GetText(text.Text) : text.Text;
}

void MultiQuestionSystem::OnClick(int index) {
    for (int each = 0; each < std::ssize(Buttons); ++each) Buttons[each]->PlayGoneAnimation(each == index);
    StartQuestion(index);
}

void MultiQuestionSystem::StartQuestion(int index) {
    platform::Log("Start question:{}:{}", index, data->Questions.size());
    // The closing entry has no conversation to play, so it goes straight to the end.
    if (!IsTopic(index)) return OnEndQuestion(index);
    // A refused conversation must not leave the courier frozen with nothing to tap.
    const auto talked = [this, index](bool wasPlayed) {
        wasPlayed ? OnEndQuestion(index) : BringEntriesIn();
    };
    ConversationSystem::Instance->PlayConversation(*data->Questions[index].Data, {this, talked});
}

void MultiQuestionSystem::OnEndQuestion(int index) {
    if (IsTopic(index)) data->Questions[index].SetUsed(true);
    // The closing entry closes the menu even with topics left; a topic closes it only when no
    // unused one remains.
    if (IsTopic(index) && anyQuestionAvailble()) {
        BringEntriesIn();
    } else {
        DeactiveSystem();
    }
}

bool MultiQuestionSystem::anyQuestionAvailble() const {
    // A menu without topics counts as fully discussed.
    return !std::ranges::all_of(data->Questions, &MultiQuestionData::Question::Used);
}

void MultiQuestionSystem::DeactiveSystem() {
    for (const auto& button : std::exchange(Buttons, {})) button->GetNode().Destroy();
    if (Story_GamePlay::Instance) Story_GamePlay::Instance->UnFreeze();
    root->Hide();
    // The callback is taken out of the member before it runs, so it can open another menu without
    // losing that menu's callback.
    std::exchange(questionOnEndCall, nullptr)(!anyQuestionAvailble());
    OnEndMultiQuestion.Raise();
}

}  // namespace zarvo
