/*
 * Plays the end of a round from a RoundEnd record. Activate resets the state and starts
 * StrikeLines, which sets the animator's flags; the listener then calls LineDone and HandIsDone on
 * the panel. The first LineDone starts the experience bar, which Update fills and halts for each
 * title gained until the title window closes. Once the bar and the hand have both been counted by
 * SetOperationsDone, BringNewQuests fills the finished rows anew and triggers the fall, and
 * PrepareToEnd makes the button an exit.
 */
#include "economy/quests/quests_done_panel.h"

#include "economy/quests/new_nickname_window.h"
#include "economy/quests/quest_done_slot.h"
#include "economy/quests/quest_manager.h"
#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/players/nick_name_settings.h"
#include "shell/players/user.h"

namespace zarvo {
namespace {

constexpr float kXpSecondsPerQuest = 0.5f;
constexpr float kSkipDelaySeconds = 0.25f;
constexpr float kStrikeDelaySeconds = 0.75f;
constexpr float kFallDelaySeconds = 0.75f;
constexpr float kFallSeconds = 1;
constexpr int kOperationsBeforeNewQuests = 2;  // the bar and the hand

}  // namespace

REGISTER_COMPONENT(QuestsDonePanel);
REGISTER_COMPONENT(QuestsDonePanelEventListener);

void SpeedPerClickStructure::Describe(platform::Schema& schema) {
    schema.Field("clicks", clicks);
    schema.Field("speed", speed);
}

void QuestsDonePanel::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("myAnimator", myAnimator);
    schema.Field("replacementAnimator", replacementAnimator);
    schema.Field("exitAnimator", exitAnimator);
    schema.Field("slots", slots);
    schema.Field("replacementQuests", replacementQuests);
    schema.Field("replacementQuestsObject", replacementQuestsObject);
    schema.Field("xpSliders", xpSliders);
    schema.Field("nicknameTexts", nicknameTexts);
    schema.Field("newNicknamewindow", newNicknamewindow);
    schema.Field("nextButtonObject", nextButtonObject);
    schema.Field("skipButton", skipButton);
    schema.Field("newQuestsText", newQuestsText);
    schema.Field("newQuestsString", newQuestsString);
    schema.Field("animationSpeeds", animationSpeeds);
    schema.Action("SkipNextButton_Click", [this] { SkipNextButton_Click(); });
}

void QuestsDonePanel::OnCreate() {
    newNicknamewindow->OnClose.Subscribe(this, &QuestsDonePanel::TitleAccepted);
}

void QuestsDonePanel::Activate(const QuestManager::RoundEnd& round) {
    isEnded = xpAdded = isAnnouncingTitle = false;
    operationsDone = clicks = 0;
    time = addingDuration = 0;
    startAmount = round.xpBefore;
    finishAmount = User::CurrentUser->Xp();
    shownLevel = round.levelBefore;
    for (int i = 0; i < QuestManager::kSlots; ++i) {
        for (const auto& row : {slots[i], replacementQuests[i]}) {
            row->SetQuest(round.quests[i], false);
            row->HideImage();
        }
        // The bar takes half a second for each finished quest, so two of them give one second.
        if (round.finished[i]) addingDuration += kXpSecondsPerQuest;
    }
    ShowTitle(static_cast<float>(startAmount));
    newNicknamewindow->Deactivate();
    replacementQuestsObject->Show();
    if (nextButtonObject) nextButtonObject->Hide();
    skipButton->SetInteractable(false);
    WindowBase::Activate();
    StartRoutine(StrikeLines(round.finished));
}

// The array is taken by value because the routine goes on after Activate has returned, when the
// caller's round may no longer exist.
platform::Routine QuestsDonePanel::StrikeLines(std::array<bool, QuestManager::kSlots> areDone) {
    co_await platform::Seconds{kSkipDelaySeconds};
    skipButton->SetInteractable(true);
    co_await platform::Seconds{kStrikeDelaySeconds};
    for (size_t i = 0; i < areDone.size(); ++i)
        myAnimator->SetBool(platform::Format("Q{}", i + 1), areDone[i]);
}

void QuestsDonePanel::LineDone(int line) {
    // Several lines may be struck out in one round, but only the first of them starts the bar.
    if (!std::exchange(xpAdded, true)) isAnimating = true;
    slots.at(line)->ShowImage();
    replacementQuests.at(line)->ShowImage();
}

void QuestsDonePanel::ShowTitle(float xp) {
    const NickName& title = NickNameSettings::Instance->NicknameOf(shownLevel);
    const NickName& next = NickNameSettings::Instance->NextNicknameOf(shownLevel);
    for (const auto& text : nicknameTexts) text->SetText("- " + title.title.Shaped() + " -");
    for (const auto& bar : xpSliders)
        bar->SetRange(static_cast<float>(title.points), static_cast<float>(next.points));
    ShowXp(xp);
}

void QuestsDonePanel::ShowXp(float xp) {
    for (const auto& bar : xpSliders) bar->SetValue(xp);
}

void QuestsDonePanel::Update() {
    if (!isAnimating || isAnnouncingTitle) return;
    time += platform::Time::Delta();
    // With an addingDuration of zero the comparison fails and the fraction is 1, so nothing is
    // divided by zero and the bar goes straight to its end.
    const float fraction = time < addingDuration ? time / addingDuration : 1;
    const float xp =
        platform::Lerp(static_cast<float>(startAmount), static_cast<float>(finishAmount), fraction);
    ShowXp(xp);

    const int pointsForNextTitle = NickNameSettings::Instance->PointsNeededAfter(shownLevel);
    // Titles are announced one level at a time, so a round that gains two shows both in turn. This
    // test comes before the one for the end: a title reached at fraction 1 is announced first, and
    // the bar is counted as done in a later Update.
    if (shownLevel < User::CurrentUser->Level() && xp >= static_cast<float>(pointsForNextTitle)) {
        AnnounceTitle();
    } else if (fraction >= 1) {
        isAnimating = false;
        SetOperationsDone(operationsDone + 1);
    }
}

void QuestsDonePanel::AnnounceTitle() {
    isAnnouncingTitle = true;
    // The hand's animation stands still while the window is open. The bar does too, since Update
    // returns before it adds to time, and both go on from the same point after TitleAccepted.
    myAnimator->SetSpeed(0);
    newNicknamewindow->Announce(shownLevel + 1);
}

void QuestsDonePanel::TitleAccepted() {
    // A close that follows no announcement is ignored; otherwise it would raise shownLevel without
    // a title having been earned.
    if (!std::exchange(isAnnouncingTitle, false)) return;
    ++shownLevel;
    ShowTitle(static_cast<float>(NickNameSettings::Instance->NicknameOf(shownLevel).points));
    myAnimator->SetSpeed(1);
}

void QuestsDonePanel::SetOperationsDone(int count) {
    operationsDone = count;
    // The bar and the hand may finish in either order. The test is for equality, so a count beyond
    // two does not start the routine again.
    if (operationsDone == kOperationsBeforeNewQuests) StartRoutine(BringNewQuests());
}

platform::Routine QuestsDonePanel::BringNewQuests() {
    for (int i = 0; i < QuestManager::kSlots; ++i) {
        // Unfinished quests keep their rows, so only the finished ones are replaced on the sheet
        // below.
        if (!slots[i]->IsDone()) continue;
        slots[i]->HideImage();
        slots[i]->SetQuest(i, true);
    }
    newQuestsText->SetText(newQuestsString);
    co_await platform::Seconds{kFallDelaySeconds};
    replacementAnimator->SetTrigger("fall");
    Invoke(kFallSeconds, &QuestsDonePanel::PrepareToEnd);
}

void QuestsDonePanel::PrepareToEnd() {
    isEnded = true;
    if (nextButtonObject) nextButtonObject->Show();
    // Taps may have sped up time, so normal speed returns as soon as the show is over.
    platform::Time::SetScale(1);
}

void QuestsDonePanel::SkipNextButton_Click() {
    if (isEnded) {
        platform::Time::SetScale(1);
        if (nextButtonObject) nextButtonObject->Hide();
        exitAnimator->SetTrigger("Out");
        return;
    }
    ++clicks;
    // The last level in the list that has been reached wins, so the list must rise by clicks. With
    // levels at 1 and 3 clicks, the second tap keeps the first speed and the third sets the
    // second.
    for (const SpeedPerClickStructure& level : animationSpeeds) {
        if (level.clicks <= clicks) platform::Time::SetScale(level.speed);
    }
}

void QuestsDonePanelEventListener::Describe(platform::Schema& schema) {
    schema.Field("panel", panel);
    schema.Action("AnimDone", [this](int line) { AnimDone(line); });
    schema.Action("HandIsDone", [this] { HandIsDone(); });
}

void QuestsDonePanelEventListener::HandIsDone() {
    // Since the count restarts in OnEnable and is compared with exactly 2, the panel hears of the
    // hand at most once per enabling.
    if (++doneCount == 2) panel->HandIsDone();
}

}  // namespace zarvo
