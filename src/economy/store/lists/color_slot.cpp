/*
 * Shows one paint with its name, price and colour, and lays the lock and selection overlays over
 * it as the caller directs. The slot works out neither state itself, so its owner must call
 * Activate again when either changes.
 */
#include "economy/store/lists/color_slot.h"

#include "economy/coins/price_text.h"
#include "economy/store/store_items.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zarvo {

REGISTER_COMPONENT(ColorSlot);

void ColorSlot::Describe(platform::Schema& schema) {
    schema.Field("titleText", titleText);
    schema.Field("priceText", priceText);
    schema.Field("image", image);
    schema.Field("lockOverlay", lockOverlay);
    schema.Field("selectedOverlay", selectedOverlay);
    // Reports the index from the latest Activate, as slots are reused for other paints.
    schema.Action("Button_Clicked", [this] { OnClick.Raise(index); });
}

void ColorSlot::Activate(int paintIndex, const ColorStruct& paint, bool isUnlocked, bool isSelected) {
    index = paintIndex;
    titleText->SetText(paint.name);
    priceText->SetText(PriceText(paint.price));
    image->SetColor(paint.color);
    lockOverlay->SetShown(!isUnlocked);
    selectedOverlay->SetShown(isSelected);
    GetNode().Show();
}

void ColorSlot::Deactivate() {
    GetNode().Hide();
}

}  // namespace zarvo
