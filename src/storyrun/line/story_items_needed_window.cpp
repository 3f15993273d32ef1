/*
 * Fills a row of item slots with what the current goal still asks for, afresh at each activation.
 * Items not yet owned come first; only when none of those is left does it turn to the ones that
 * have to be worn and are not.
 */
#include "storyrun/line/story_items_needed_window.h"

#include <algorithm>

#include "economy/store/lists/brief_item_slot.h"
#include "economy/store/store_controller.h"
#include "platform/content/schema.h"
#include "platform/ui/text.h"
#include "shell/game_controller.h"
#include "storyrun/line/story_line.h"

namespace zarvo {
namespace {

constexpr float kSlotSpacingUnits = 170;

// The row is filled from its middle outwards.
float SlotX(size_t index, size_t count) {
    // With three items x is 0, -170 and 170; with four it is 85, -85, 255 and -255, so the row
    // stays centred either way.
    const float side = index % 2 == 0 ? 1 : -1;
    const float places =
        count % 2 == 0 ? 0.5f + static_cast<float>(index / 2) : static_cast<float>((index + 1) / 2);
    return side * places * kSlotSpacingUnits;
}

}  // namespace

REGISTER_COMPONENT(StoryItemsNeededWindow);

void StoryItemsNeededWindow::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("slots", slots);
    schema.Field("descText", descText);
    schema.Field("haveToBuyItemsText", haveToBuyItemsText);
    schema.Field("haveToUseItemsText", haveToUseItemsText);
}

void StoryItemsNeededWindow::OnCreate() {
    for (const auto& slot : slots) slot->OnClick.Subscribe(&StoreController::OpenAt);
}

void StoryItemsNeededWindow::Activated() {
    WindowBase::Activated();
    const StoryPart& part = GameController::Instance->currentStory->CurrentStoryPart();
    const bool haveToBuyItems = !part.ItemsToBuy().empty();
    const std::vector<StoreItemRefrence> items = haveToBuyItems ? part.ItemsToBuy() : part.ItemsToUse();
    // Both item lists go by the required items alone, whatever the goal's type, so the type is
    // checked too.
    if (part.type != StoryPartType::HaveItem || items.empty()) {
        GetNode().Hide();  // or it would be seen easing out
        return Deactivate();
    }

    descText->SetText(haveToBuyItems ? haveToBuyItemsText : haveToUseItemsText);
    // Places are reckoned from the slots in use, not from all of them; items beyond the last slot
    // are left out.
    const size_t count = std::min(slots.size(), items.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->GetNode().SetShown(i < count);
        slots[i]->GetNode().SetLocalX(SlotX(i, count));
        if (i < count) slots[i]->Activate(items[i]);
    }
}

}  // namespace zarvo
