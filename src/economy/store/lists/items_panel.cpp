/*
 * Shows the items of one category in a pool of rows that OnCreate builds once. Activate picks the
 * category and RefreshItems orders its items, fills the rows, hides the spare ones, marks the
 * selection and scrolls. Afterwards the user's events lead to SetSelectedItemIndex, which works
 * out the state of the active rows again through StateOf. The rows' clicks and instalment requests
 * are passed on as events of the panel.
 */
#include "economy/store/lists/items_panel.h"

#include <algorithm>

#include "economy/store/store_controller.h"
#include "economy/store/store_db.h"
#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/box.h"
#include "platform/ui/scroll_view.h"
#include "shell/players/user.h"

namespace zarvo {

REGISTER_COMPONENT(ItemsPanel);

void ItemsPanel::Describe(platform::Schema& schema) {
    schema.Field("slotTemplate", slotTemplate);
    schema.Field("slotsParent", slotsParent);
    schema.Field("scrollView", scrollView);
    schema.Field("myAnimator", myAnimator);
    schema.Field("normalColor", colors.normal);
    schema.Field("selectedColor", colors.selected);
    schema.Field("lockedColor", colors.locked);
    schema.Field("notAvailableColor", colors.notAvailable);
}

void ItemsPanel::OnCreate() {
    // A store that was opened directly is about to be replaced by the Loader.
    if (!User::CurrentUser) return;
    for (int i = 0; i < StoreDB::Instance->GetMaximumItems(); ++i) AddSlot();
    User::CurrentUser->OnSelectedItemChanged.Subscribe(this, [this](StoreCategories category, int index) {
        if (category == currentCategory) SetSelectedItemIndex(index);
    });
    // Passing the unchanged selection again is enough to renew the locks after a purchase.
    User::CurrentUser->OnBuySomething.Subscribe(
        this, [this](StoreCategories, int) { SetSelectedItemIndex(selectedItemIndex); });
}

void ItemsPanel::AddSlot() {
    auto& slot = slotTemplate.Instantiate<StoreSlot>(&slotsParent->GetNode());
    auto& box = slot.GetNode().Require<platform::Box>();
    slotHeight = box.Height();
    // The row is not in slots yet, so the size is its own number. At a height of 200, row 2 stands
    // at -(2 * 270) - 50 = -590.
    box.SetAnchoredPosition(
        {0, -static_cast<float>(slots.size()) * (slotHeight + SLOTS_DISTANCE) - SLOTS_BEGIN_OFFSET});
    slot.GetNode().SetName(platform::Format("Slot {}", slots.size()));
    slot.OnClick.Subscribe(this, [this](int index) { OnSlotClick.Raise(index); });
    slot.OnMorgageRequest.Subscribe(this, [this](int index) { OnMorgageRequest.Raise(index); });
    slot.Deactivate();
    slots.push_back(&slot);
}

void ItemsPanel::Activate(StoreCategories category) {
    currentCategory = category;
    RefreshItems();
    myAnimator->SetBool("in", true);
}

void ItemsPanel::Deactivate() {
    myAnimator->SetBool("in", false);
}

// Works in two passes. For three items with orderIndex 2, -1 and 0, the first pass places the
// third item, a gap and the first item, and the second pass puts the second item into the gap.
StoreDB::Items ItemsPanel::InDisplayOrder(const StoreDB::Items& items) {
    StoreDB::Items ordered(items.size(), nullptr);
    for (const StoreItemStruct* item : items) {
        if (item->orderIndex < 0 || item->orderIndex >= std::ssize(ordered)) continue;
        // When two items claim one place the later one takes it, and the one pushed out is given a
        // gap in the second pass.
        if (const StoreItemStruct* rival = std::exchange(ordered[item->orderIndex], item)) {
            platform::Log("--- category {} two item want to be in position {}, items {} and {}",
                          platform::NameOf(item->Category()), item->orderIndex, item->StoreIndex(),
                          rival->StoreIndex());
        }
    }
    for (const StoreItemStruct* item : items) {
        // There are as many places as items, so as long as no item is listed twice a gap remains
        // for each one left over.
        if (std::ranges::count(ordered, item) == 0) *std::ranges::find(ordered, nullptr) = item;
    }
    return ordered;
}

void ItemsPanel::RefreshItems() {
    const StoreDB::Items items = InDisplayOrder(StoreDB::Instance->GetArrayOfCategory(currentCategory));
    for (size_t i = 0; i < slots.size(); ++i) {
        if (i < items.size()) {
            slots[i]->Activate(*items[i]);
        } else {
            slots[i]->Deactivate();
        }
    }
    SetSelectedItemIndex(User::CurrentUser->GetSelectedItem(currentCategory));
    // The height must be set before ScrollTo, which limits the scroll by it. Four items at a row
    // height of 200 need 50 + 4 * 270 = 1130.
    slotsParent->SetHeight(SLOTS_BEGIN_OFFSET +
                           (slotHeight + SLOTS_DISTANCE) * static_cast<float>(items.size()));

    const StoreSlot* target = SlotOf(StoreController::TakeDefaultItemIndex().value_or(selectedItemIndex));
    ScrollTo(target ? -slotHeight / 2 - target->GetNode().LocalPosition().y : 0);
}

void ItemsPanel::ScrollTo(float y) {
    const float end = slotsParent->Height() - platform::Box::Around(scrollView->GetNode())->Height();
    scrollView->StopMoving();
    // When the content is shorter than the view, end is negative; taking the maximum last then
    // gives 0, the top of the list.
    slotsParent->GetNode().SetLocalY(std::max(0.f, std::min(y, end)));
}

// Gives null when no active row shows the item, which callers must test for.
StoreSlot* ItemsPanel::SlotOf(int itemIndex) const {
    for (const auto& slot : slots) {
        if (slot->IsActive() && slot->Index() == itemIndex) return slot.Get();
    }
    return nullptr;
}

SlotState ItemsPanel::StateOf(int itemIndex) const {
    const User& user = *User::CurrentUser;
    const StoreItemStruct& item = StoreDB::Instance->GetItemOfCategory(currentCategory, itemIndex);
    const bool isMorgage = user.IsThisMorgageItem(currentCategory, itemIndex);
    // An item on instalments is open only while rounds remain before the next payment; at zero it
    // locks again unless it is free or owned.
    const bool isPaidUp = isMorgage && user.RoundsUntilNextPayment() > 0;
    return {.isUnlocked = item.price == 0 || isPaidUp || user.HasItem(currentCategory, itemIndex),
            .isSelected = itemIndex == selectedItemIndex,
            .isMorgage = isMorgage,
            .isNotAvailable = item.NotAvailableYet};
}

void ItemsPanel::SetSelectedItemIndex(int index) {
    selectedItemIndex = index;
    for (const auto& slot : slots) {
        if (slot->IsActive()) slot->SetState(StateOf(slot->Index()), colors);
    }
}

void ItemsPanel::SelectItem(int index) {
    if (SlotOf(selectedItemIndex)) SetSelectedItemIndex(index);
}

void ItemsPanel::ShowItem(int itemIndex, int offPercent, bool actuallyShowIt) {
    constexpr float kRoomAbove = 100;
    StoreSlot* slot = SlotOf(itemIndex);
    if (!slot) return;
    if (actuallyShowIt) ScrollTo(-kRoomAbove - slot->GetNode().LocalPosition().y);
    // The discount is set even if the caller asked for no scrolling.
    slot->offPercent = static_cast<float>(offPercent);
}

}  // namespace zarvo
