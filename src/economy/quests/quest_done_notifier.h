#pragma once

#include <deque>
#include <string>

#include "platform/core/component.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace zarvo {

// A banner that announces finished quests, one after another.
class QuestNotice : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Activate(const std::string& text);
    virtual void Deactivate() = 0;
    bool IsActive() const;

protected:
    void CheckQueue();
    // Takes the notice off the screen, to show it again after those that wait.
    void PutBack();

private:
    platform::Routine Stay();

    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<platform::Text> descText;
    float waitTime = 2;

    std::deque<std::string> queue;
    std::string shownText;
};

// The notice of the shared windows, which takes a breath between two quests.
class QuestDoneNotifier final : public QuestNotice {
public:
    void Deactivate() override;

private:
    void Update() override;
};

// A notice that goes straight on to the next quest.
class QuestCompleteWindow final : public QuestNotice {
public:
    void Deactivate() override;
};

}  // namespace zarvo
