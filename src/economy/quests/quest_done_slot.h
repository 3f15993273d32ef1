#pragma once

#include "platform/core/component.h"

namespace platform {
class Text;
}

namespace zarvo {

struct Quest;

// A line on the sheet of the quests-done panel.
class QuestDoneSlot final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // The active quest of a slot.
    void SetQuest(int questIndex, bool showNewStamp);
    void SetQuest(const Quest& quest, bool showNewStamp);
    void ShowImage();
    void HideImage();
    void ClearQuest();
    bool IsDone() const { return isDone; }

private:
    platform::Ref<platform::Text> myText;
    platform::Ref<platform::Node> myImage;  // the stroke through the text
    platform::Ref<platform::Node> newStampObject;
    int lineLength = 40;

    bool isDone = false;
};

}  // namespace zarvo
