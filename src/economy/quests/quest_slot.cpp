/*
 * Draws one of the manager's active quests as a row of text with an optional tikImage for a
 * finished one. SetQuest stores the slot number and Refresh reads the quest behind it anew, so new
 * progress shows only after another Refresh.
 */
#include "economy/quests/quest_slot.h"

#include "economy/quests/quest_manager.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/ui/text.h"

namespace zarvo {

REGISTER_COMPONENT(QuestSlot);

void QuestSlot::Describe(platform::Schema& schema) {
    schema.Field("descText", descText);
    schema.Field("toGoText", toGoText);
    schema.Field("tikImage", tikImage);
    schema.Field("descTextTransform", descTextTransform);
    schema.Field("descTextAloneY", descTextAloneY);
    schema.Field("descTextNormalY", descTextNormalY);
}

void QuestSlot::SetQuest(int slot) {
    questIndex = slot;
    Refresh();
}

void QuestSlot::Refresh() {
    const Quest& quest = QuestManager::Instance->Item(questIndex);
    const std::string description = quest.GetDescriptionText();
    // Brackets with what is left appear only between the two ends: a quest without progress and a
    // finished one both leave toGo empty.
    const bool isUnderWay = !IsQuestDone() && quest.Progress() > 0;
    const std::string toGo = isUnderWay ? "(" + quest.GetToGoText() + ")" : "";
    if (tikImage) tikImage->SetShown(IsQuestDone());

    if (toGoText) {
        descText->SetText(description);
        toGoText->SetText(toGo);
        if (descTextTransform) descTextTransform->SetLocalY(isUnderWay ? descTextNormalY : descTextAloneY);
    } else {
        descText->SetText(isUnderWay ? description + '\n' + toGo : description);
        descText->GetNode().SetLocalY(descTextNormalY);
    }
}

bool QuestSlot::IsQuestDone() const {
    // Progress is measured as a fraction here, so 1 means complete, not one percent.
    return QuestManager::Instance->Item(questIndex).ProgressPercent() >= 1;
}

int QuestSlot::GetQuestPoints() const {
    return QuestManager::Instance->Item(questIndex).xp;
}

}  // namespace zarvo
