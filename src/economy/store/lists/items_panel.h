#pragma once

#include <vector>

#include "economy/store/lists/store_slot.h"
#include "economy/store/store_db.h"
#include "platform/content/template.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {
class Animator;
class Box;
class ScrollView;
}  // namespace platform

namespace zarvo {

// The store's scrolling list of the items of one category. Indexes are the catalogue's, whatever the order
// shown.
class ItemsPanel final : public platform::Component {
public:
    static constexpr float SLOTS_DISTANCE = 70;
    static constexpr float SLOTS_BEGIN_OFFSET = 50;

    void Describe(platform::Schema& schema) override;

    void Activate(StoreCategories category);
    void Deactivate();
    void RefreshItems();

    int SelectedItemIndex() const { return selectedItemIndex; }
    // Also brings every row's lock and instalment marks up to date.
    void SetSelectedItemIndex(int index);
    void SelectItem(int index);
    void ShowItem(int itemIndex, int offPercent = 0, bool actuallyShowIt = true);

    // Items that ask for a place get it, and the others fill the gaps in the catalogue's order.
    static StoreDB::Items InDisplayOrder(const StoreDB::Items& items);

    platform::Event<int> OnSlotClick;
    platform::Event<int> OnMorgageRequest;

private:
    void OnCreate() override;
    void AddSlot();
    StoreSlot* SlotOf(int itemIndex) const;
    SlotState StateOf(int itemIndex) const;
    void ScrollTo(float y);

    platform::Template slotTemplate;
    platform::Ref<platform::Box> slotsParent;
    platform::Ref<platform::ScrollView> scrollView;
    platform::Ref<platform::Animator> myAnimator;
    SlotColors colors;

    std::vector<platform::Ref<StoreSlot>> slots;
    float slotHeight = 0;
    StoreCategories currentCategory = StoreCategories::Last;
    int selectedItemIndex = -1;
};

}  // namespace zarvo
