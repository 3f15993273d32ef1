/*
 * Fills the pause window and turns its buttons into events. The quest slots get their numbers in
 * Activating, while a subscription made in OnCreate redraws them when a quest is done. Four of the
 * buttons go out through OnAction for the subscriber to act on; the music button calls Gameplay
 * directly and raises nothing.
 */
#include "ride/windows/pause_window.h"

#include "economy/quests/quest_manager.h"
#include "economy/quests/quest_slot.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/ui/text.h"
#include "ride/runs/gameplay.h"
#include "shell/game_controller.h"
#include "shell/windows/window_base.h"
#include "storyrun/line/story_line.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(PauseWindow);

void PauseWindow::Describe(Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("storyQuestObject", storyQuestObject);
    schema.Field("storyQuestText", storyQuestText);
    schema.Field("storyQuestToGoText", storyQuestToGoText);
    schema.Field("questSlots", questSlots);
    schema.Action("ResumeButton_Click", [this] { OnAction.Raise(PauseAction::Resume); });
    schema.Action("RestartButton_Click", [this] { OnAction.Raise(PauseAction::Restart); });
    schema.Action("MainMenuButton_Click", [this] { OnAction.Raise(PauseAction::MainMenu); });
    schema.Action("StoreButton_Click", [this] { OnAction.Raise(PauseAction::Store); });
    schema.Action("ChangeMusicButton_Click", [] { Gameplay::Instance->NextMusic(); });
}

void PauseWindow::OnCreate() {
    // QuestManager::Instance is used at once, so it must be set before this window is created. The
    // handler ignores which quest was done and refreshes all slots.
    QuestManager::Instance->OnQuestDone.Subscribe(this, [this](const Quest&) {
        for (const auto& slot : questSlots) slot->Refresh();
    });
}

void PauseWindow::Activating() {
    if (GameController::Instance->Mode == GameMode::Story) return;
    const StoryLine& story = *GameController::Instance->currentStory;
    // A story part without a description hides the whole story block, not just its text.
    storyQuestObject->SetShown(!story.CurrentStoryPart().description.IsEmpty());
    storyQuestText->SetText(story.CurrentStoryPart().description);
    // The part itself decides whether the remaining amount is shown; if not, a dash takes its
    // place.
    storyQuestToGoText->SetText(story.CurrentStoryPart().MustShowToGoText() ? story.GetToGoText() : "-");
    // A slot's place in the list is its quest number, counted from 0, so reordering the slots in
    // content changes which quest each one shows.
    for (int slot = 0; slot < std::ssize(questSlots); ++slot) questSlots[slot]->SetQuest(slot);
}

}  // namespace zarvo
