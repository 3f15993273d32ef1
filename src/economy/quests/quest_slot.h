#pragma once

#include "platform/core/component.h"

namespace platform {
class Text;
}

namespace zarvo {

// A row of the pause window: one active quest and what is left of it.
class QuestSlot final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void SetQuest(int slot);
    void Refresh();
    bool IsQuestDone() const;
    int GetQuestPoints() const;

private:
    platform::Ref<platform::Text> descText;
    platform::Ref<platform::Text> toGoText;  // without one, what is left goes under the description
    platform::Ref<platform::Node> tikImage;
    platform::Ref<platform::Node> descTextTransform;
    float descTextAloneY = -1;
    float descTextNormalY = -1;

    int questIndex = 0;
};

}  // namespace zarvo
