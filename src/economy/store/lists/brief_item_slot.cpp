/*
 * Fills a card with the name and picture of one catalogue item and shows it, keeping the reference
 * so that a later click can report the item.
 */
#include "economy/store/lists/brief_item_slot.h"

#include "economy/store/store_db.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zarvo {

REGISTER_COMPONENT(BriefItemSlot);

void BriefItemSlot::Describe(platform::Schema& schema) {
    schema.Field("titleText", titleText);
    schema.Field("image", image);
    schema.Action("Button_Clicked", [this] { Button_Clicked(); });
}

void BriefItemSlot::Activate(StoreItemRefrence itemRefrence) {
    item = itemRefrence;
    const StoreItemStruct& record = StoreDB::Instance->GetItemOfCategory(item.category, item.itemIndex);
    titleText->SetText(record.name);
    image->SetPicture(record.sprite);
    GetNode().Show();
}

void BriefItemSlot::Deactivate() {
    GetNode().Hide();
}

bool BriefItemSlot::IsActive() const {
    // The node's own visibility is the state, so there is no separate flag to keep in step.
    return GetNode().IsShown();
}

}  // namespace zarvo
