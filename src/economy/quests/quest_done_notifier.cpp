#include "economy/quests/quest_done_notifier.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/ui/text.h"

namespace zarvo {
namespace {

constexpr float kBreathSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(QuestNotice);
REGISTER_COMPONENT(QuestDoneNotifier);
REGISTER_COMPONENT(QuestCompleteWindow);

void QuestNotice::Describe(platform::Schema& schema) {
    schema.Field("myAnimator", myAnimator);
    schema.Field("descText", descText);
    schema.Field("waitTime", waitTime);
    schema.Action("Deactivate", [this] { Deactivate(); });
}

bool QuestNotice::IsActive() const {
    return GetNode().IsShown();
}

void QuestNotice::Activate(const std::string& text) {
    if (IsActive()) return queue.push_back(text);
    shownText = text;
    descText->SetText(text);
    GetNode().Show();
    StartRoutine(Stay());
}

void QuestNotice::CheckQueue() {
    if (queue.empty()) return;
    Activate(queue.front());
    queue.pop_front();
}

void QuestNotice::PutBack() {
    queue.push_front(shownText);
    Deactivate();
}

platform::Routine QuestNotice::Stay() {
    co_await platform::Seconds{waitTime};
    myAnimator->SetTrigger("goout");
}

// A stopped game has a window of its own at the top of the screen, and would keep the notice there until it
// goes on: the notice makes way, and comes back after the window.
void QuestDoneNotifier::Update() {
    if (IsActive() && platform::Time::Scale() == 0) PutBack();
}

void QuestDoneNotifier::Deactivate() {
    GetNode().Hide();
    Invoke(kBreathSeconds, [this] { CheckQueue(); });
}

void QuestCompleteWindow::Deactivate() {
    GetNode().Hide();
    CheckQueue();
}

}  // namespace zarvo
