/*
 * Fills a card with a picture and a title and keeps its index, which a click then raises; until
 * the card is activated that index is 0.
 */
#include "economy/coins/environment_slot.h"

#include "platform/content/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zarvo {

REGISTER_COMPONENT(EnvironmentSlot);

void EnvironmentSlot::Describe(platform::Schema& schema) {
    schema.Field("myImage", myImage);
    schema.Field("myText", myText);
    schema.Action("Click", [this] { Click(); });
}

void EnvironmentSlot::Activate(platform::Picture image, const std::string& title, int slotIndex) {
    myImage->SetPicture(std::move(image));
    myText->SetText(title);
    index = slotIndex;
}

}  // namespace zarvo
