/*
 * Follows the current checkpoint's task and plays an animation when its text changes. Refresh
 * stores the new text at once, while the visible text waits for ChangeText.
 */
#include "storyscene/pages/story_task_board.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/ui/text.h"
#include "storyscene/episodes/story_data.h"

namespace zarvo {

REGISTER_COMPONENT(Story_TaskBoard);

void Story_TaskBoard::Describe(platform::Schema& schema) {
    schema.Field("gradiantObj", gradiantObj);
    schema.Field("baseAnimator", baseAnimator);
    schema.Field("taskText", taskText);
    schema.Action("ChangeText", [this] { ChangeText(); });
}

void Story_TaskBoard::Start() {
    StoryData::Instance->OnReachCheckPoint.Subscribe(this, [this](int, int) { Refresh(); });
    Refresh();
}

void Story_TaskBoard::Refresh() {
    const std::string& task = StoryData::Instance->GetCurrentCheckpoint().InGameTask;
    // The starting text is empty, so a first checkpoint without a task triggers no animation.
    if (std::exchange(nextText, task) != task) baseAnimator->SetTrigger("Dance");
}

void Story_TaskBoard::ChangeText() {
    // An empty task hides gradiantObj along with clearing the text.
    gradiantObj->SetShown(!nextText.empty());
    taskText->SetText(nextText);
}

}  // namespace zarvo
