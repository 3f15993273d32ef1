/*
 * Lists the paints of one bike in slots that are created on demand and reused from bike to bike.
 * Activate chooses the bike and ShowPaints fills the slots from the store's data and the user's;
 * the user's events call ShowPaints again while the panel is enabled. Clicks are only passed on,
 * so the selection changes here when the user's data does.
 */
#include "economy/store/lists/coloring_panel.h"

#include "economy/store/lists/color_slot.h"
#include "economy/store/store_db.h"
#include "platform/content/schema.h"
#include "platform/ui/box.h"
#include "platform/ui/scroll_view.h"
#include "shell/players/user.h"

namespace zarvo {

REGISTER_COMPONENT(ColoringPanel);

void ColoringPanel::Describe(platform::Schema& schema) {
    schema.Field("colorSlotTemplate", colorSlotTemplate);
    schema.Field("contentTransform", contentTransform);
    schema.Field("scrollView", scrollView);
}

void ColoringPanel::OnEnable() {
    if (!User::CurrentUser) return;
    // The event's arguments can be ignored, since ShowPaints reads everything afresh for the bike
    // on show.
    const auto paintsChanged = [this](int, int) { ShowPaints(); };
    User::CurrentUser->OnBuyBikeColor.Subscribe(this, paintsChanged);
    User::CurrentUser->OnSelectedBikeColorChanged.Subscribe(this, paintsChanged);
}

void ColoringPanel::OnDisable() {
    if (!User::CurrentUser) return;
    User::CurrentUser->OnBuyBikeColor.Unsubscribe(this);
    User::CurrentUser->OnSelectedBikeColorChanged.Unsubscribe(this);
}

void ColoringPanel::Activate(int bike) {
    bikeIndex = bike;
    const size_t paintCount = StoreDB::Instance->Bikes().at(bikeIndex).colors.size();
    if (paintCount == 0) return Deactivate();

    while (slots.size() < paintCount) AddSlot();
    ShowPaints();
    GetNode().Show();
    contentTransform->Arrange();
    // This comes last because the slot must exist and be arranged before its place can be scrolled
    // to.
    scrollView->ScrollTo(slots.at(User::CurrentUser->GetSelectedBikeColor(bikeIndex))->GetNode());
}

void ColoringPanel::Deactivate() {
    GetNode().Hide();
}

void ColoringPanel::AddSlot() {
    auto& slot = colorSlotTemplate.Instantiate<ColorSlot>(&contentTransform->GetNode());
    slot.GetNode().SetName(slot.GetNode().Name() + std::to_string(slots.size()));
    slot.OnClick.Subscribe(this, [this](int index) { OnClick.Raise(index); });
    slots.push_back(&slot);
}

void ColoringPanel::ShowPaints() {
    const User& user = *User::CurrentUser;
    const std::vector<ColorStruct>& paints = StoreDB::Instance->Bikes().at(bikeIndex).colors;
    // The loop covers all slots, not just the paints: after a bike with eight paints, one with
    // five needs slots 5 to 7 hidden.
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (i < std::ssize(paints)) {
            // A paint with price 0 is open to everyone without having been bought.
            const bool isUnlocked = paints[i].price == 0 || user.HasBikeColor(bikeIndex, i);
            slots[i]->Activate(i, paints[i], isUnlocked, i == user.GetSelectedBikeColor(bikeIndex));
        } else {
            slots[i]->Deactivate();
        }
    }
}

}  // namespace zarvo
