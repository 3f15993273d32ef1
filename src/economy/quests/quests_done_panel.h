#pragma once

#include <array>
#include <vector>

#include "economy/quests/quest_manager.h"
#include "platform/content/display_text.h"
#include "platform/core/component.h"
#include "shell/windows/window_base.h"

namespace platform {
class Animator;
class Button;
class Slider;
class Text;
}  // namespace platform

namespace zarvo {

class NewNicknameWindow;
class QuestDoneSlot;

// How fast the panel runs after so many impatient taps.
struct SpeedPerClickStructure {
    void Describe(platform::Schema& schema);

    int clicks = 0;
    float speed = 1;
};

// The end-of-round clipboard. A hand strikes out the finished quests while the experience bar fills, and then
// the top sheet falls away from the sheet of new quests. The round's experience, titles and new quests are
// stored before it opens: it shows them being handed out.
class QuestsDonePanel final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    void Activate(const QuestManager::RoundEnd& round);
    void LineDone(int line);
    void HandIsDone() { SetOperationsDone(operationsDone + 1); }
    void SkipNextButton_Click();

    int OperationsDone() const { return operationsDone; }
    void SetOperationsDone(int count);

private:
    using Rows = std::array<platform::Ref<QuestDoneSlot>, QuestManager::kSlots>;

    void OnCreate() override;
    void Update() override;
    platform::Routine StrikeLines(std::array<bool, QuestManager::kSlots> areDone);
    platform::Routine BringNewQuests();
    void PrepareToEnd();
    void ShowTitle(float xp);
    void ShowXp(float xp);
    void AnnounceTitle();
    void TitleAccepted();

    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<platform::Animator> replacementAnimator;
    platform::Ref<platform::Animator> exitAnimator;
    Rows slots;
    Rows replacementQuests;  // the top sheet
    platform::Ref<platform::Node> replacementQuestsObject;
    std::vector<platform::Ref<platform::Slider>> xpSliders;
    std::vector<platform::Ref<platform::Text>> nicknameTexts;
    platform::Ref<NewNicknameWindow> newNicknamewindow;
    platform::Ref<platform::Node> nextButtonObject;
    platform::Ref<platform::Button> skipButton;
    platform::Ref<platform::Text> newQuestsText;
    platform::DisplayText newQuestsString;
    std::vector<SpeedPerClickStructure> animationSpeeds;

    float time = 0;
    float addingDuration = 0;
    int startAmount = 0;
    int finishAmount = 0;
    int shownLevel = 0;  // the title on show, up to the one that is stored
    int clicks = 0;
    int operationsDone = 0;
    bool xpAdded = false;
    bool isAnimating = false;
    bool isAnnouncingTitle = false;
    bool isEnded = false;
};

// Passes the events of the hand's clips on to the panel.
class QuestsDonePanelEventListener final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void AnimDone(int line) { panel->LineDone(line); }

    // The hand reports once when it has arrived and once when it has left.
    void HandIsDone();

private:
    void OnEnable() override { doneCount = 0; }

    platform::Ref<QuestsDonePanel> panel;
    int doneCount = 0;
};

}  // namespace zarvo
