#pragma once

#include <vector>

#include "platform/content/display_text.h"
#include "shell/windows/window_base.h"

namespace platform {
class Text;
}

namespace zarvo {

class BriefItemSlot;

// Before a run, shows the items that the story's goal still needs; a tap on one leads to it in the store.
// With nothing to show it closes at once.
class StoryItemsNeededWindow final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

private:
    void OnCreate() override;
    void Activated() override;

    std::vector<platform::Ref<BriefItemSlot>> slots;
    platform::Ref<platform::Text> descText;
    platform::DisplayText haveToBuyItemsText;
    platform::DisplayText haveToUseItemsText;
};

}  // namespace zarvo
