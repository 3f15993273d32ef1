/*
 * Fills an offer card and switches it between its buy and selected layouts. A change of state
 * raises an event before the layouts are set, so what a listener does in reply, such as unticking
 * a card that was not paid for, decides what the card shows.
 */
#include "economy/coins/start_offer_slot.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zarvo {

REGISTER_COMPONENT(StartOfferSlot);

void StartOfferSlot::Describe(platform::Schema& schema) {
    schema.Field("titleText", titleText);
    schema.Field("priceText", priceText);
    schema.Field("itemImage", itemImage);
    schema.Field("buyLayoutObject", buyLayoutObject);
    schema.Field("selectedLayoutObject", selectedLayoutObject);
    schema.Action("Button_Click", [this] { Button_Click(); });
}

void StartOfferSlot::SetUp(int slotIndex, const std::string& title, const std::string& price,
                           platform::Picture image) {
    titleText->SetText(title);
    priceText->SetText(price);
    itemImage->SetPicture(std::move(image));
    // Stored before the card is cleared, because clearing a ticked card raises OnDeselected with
    // this index.
    index = slotIndex;
    SetIsSelected(false);
}

void StartOfferSlot::SetIsSelected(bool value) {
    // The new state is stored before the event goes out, so a nested call from a listener compares
    // with it.
    if (std::exchange(isSelected, value) != value) (value ? OnSelected : OnDeselected).Raise(index);
    // A listener may have unticked the card again.
    selectedLayoutObject->SetShown(isSelected);
    buyLayoutObject->SetShown(!isSelected);
}

}  // namespace zarvo
