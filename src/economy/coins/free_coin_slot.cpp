/*
 * Fills one row of favours and switches its look with availability. Activate stores the texts and
 * the type that a click reports, then leaves icons, tick and background to Refresh, which can also
 * run alone later.
 */
#include "economy/coins/free_coin_slot.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zarvo {

REGISTER_COMPONENT(FreeCoinSlot);

void FreeCoinSlot::Describe(platform::Schema& schema) {
    schema.Field("backImage", backImage);
    schema.Field("enabledIcon", enabledIcon);
    schema.Field("disabledIcon", disabledIcon);
    schema.Field("tikSprite", tikSprite);
    schema.Field("line1", line1);
    schema.Field("line2", line2);
    schema.Field("line2Format", line2Format);
    schema.Field("enabledColor", enabledColor);
    schema.Field("disabledColor", disabledColor);
    schema.Action("Click", [this] { Click(); });
}

void FreeCoinSlot::SetIcons(platform::Picture icon, platform::Picture deactiveIcon) {
    enabledIcon->SetPicture(icon);
    // Without an icon of its own, the disabled state uses the enabled one.
    disabledIcon->SetPicture(deactiveIcon ? deactiveIcon : icon);
}

void FreeCoinSlot::Activate(const std::string& line, int reward, bool isAvailable,
                            FreeCoinItemType itemType) {
    type = itemType;
    line1->SetText(line);
    line2->SetText(platform::Format(line2Format, reward));
    Refresh(isAvailable);
    GetNode().Show();
}

void FreeCoinSlot::Refresh(bool isAvailable) {
    // Reads the type, so Activate has to store it first. A video gets no tick, since for it
    // unavailable means that no advert is ready, not that the favour is done.
    tikSprite->SetShown(!isAvailable && type != FreeCoinItemType::VideoAd);
    enabledIcon->GetNode().SetShown(isAvailable);
    disabledIcon->GetNode().SetShown(!isAvailable);
    backImage->SetColor(isAvailable ? enabledColor : disabledColor);
}

}  // namespace zarvo
