/*
 * Show and Ask both end in Open, which fills in the text, keeps the two completions and picks the
 * layout before the window appears. A button or the close button then ends in Answer with one of
 * those completions.
 */
#include "shell/windows/message_box.h"

#include "platform/content/schema.h"
#include "platform/ui/text.h"
#include "text/text_dictionary.h"

namespace zarvo {

REGISTER_COMPONENT(MessageBox);

void MessageBox::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("messageText", messageText);
    schema.Field("questionLayout", questionLayout);
    schema.Field("messageLayout", messageLayout);
    schema.Action("YesButton_Click", [this] { Answer(yesMethod); });
    schema.Action("OKButton_Click", [this] { Answer(yesMethod); });
    schema.Action("NoButton_Click", [this] { Answer(noMethod); });
}

void MessageBox::Show(const std::string& message, platform::Callback<> done) {
    // The same completion serves as yes and no, so closing the message runs it just as OK does. It
    // is copied, since a move would empty it for the second use.
    Open(message, false, done, done);
}

void MessageBox::Show(TextMessages message, platform::Callback<> done) {
    Show(TextDictionary::Instance->GetMessage(message), std::move(done));
}

void MessageBox::Ask(const std::string& message, platform::Callback<> yes, platform::Callback<> no) {
    Open(message, true, std::move(yes), std::move(no));
}

void MessageBox::Ask(TextMessages message, platform::Callback<> yes, platform::Callback<> no) {
    Ask(TextDictionary::Instance->GetMessage(message), std::move(yes), std::move(no));
}

void MessageBox::Open(const std::string& message, bool isQuestion, platform::Callback<> yes,
                      platform::Callback<> no) {
    messageText->SetText(TextDictionary::Instance->FormatText(message));
    // Opening over an unanswered message replaces its completions, and they are then never run.
    yesMethod = std::move(yes);
    noMethod = std::move(no);
    questionLayout->SetShown(isQuestion);
    messageLayout->SetShown(!isQuestion);
    Activate();
}

// Taken by value, because a completion that opens the box again overwrites yesMethod and noMethod
// while it is still running.
void MessageBox::Answer(platform::Callback<> completion) {
    Deactivate();
    completion();
}

}  // namespace zarvo
