/*
 * Shows one quest as a line of text with an optional stamp, and strikes it through once ShowImage
 * marks it done.
 */
#include "economy/quests/quest_done_slot.h"

#include "economy/quests/quest_manager.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/ui/text.h"
#include "shell/helpers/math_helper.h"
#include "shell/helpers/strings.h"

namespace zarvo {

REGISTER_COMPONENT(QuestDoneSlot);

void QuestDoneSlot::Describe(platform::Schema& schema) {
    schema.Field("myText", myText);
    schema.Field("myImage", myImage);
    schema.Field("newStampObject", newStampObject);
    schema.Field("lineLength", lineLength);
}

// The index is a slot number, not a place in the quest list; Item throws when it is out of range.
void QuestDoneSlot::SetQuest(int questIndex, bool showNewStamp) {
    SetQuest(QuestManager::Instance->Item(questIndex), showNewStamp);
}

void QuestDoneSlot::SetQuest(const Quest& quest, bool showNewStamp) {
    // IsDone starts over only here: HideImage and ClearQuest leave it as it was.
    isDone = false;
    const std::string description = quest.GetDescriptionText();
    myText->SetText(Trim(MathHelper::BreakIntoLines(description, lineLength)));
    newStampObject->SetShown(showNewStamp);
}

void QuestDoneSlot::ShowImage() {
    isDone = true;
    myImage->Show();
}

void QuestDoneSlot::HideImage() {
    myImage->Hide();
}

void QuestDoneSlot::ClearQuest() {
    HideImage();
    myText->SetText("");
}

}  // namespace zarvo
