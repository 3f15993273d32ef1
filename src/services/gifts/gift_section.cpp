/*
 * Shows one gift with its picture, name and reason, and reports when the player collects it.
 * Activate looks up the gift's appearance in the categories of FetchGifts, so that component must
 * exist first. The category and item are kept until CollectButton_Click raises them to the
 * listeners.
 */
#include "services/gifts/gift_section.h"

#include <algorithm>

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/downloads/line_reader.h"
#include "services/gifts/fetch_gifts.h"
#include "text/display_order.h"

namespace zarvo::QuarnGames {
namespace {

// The reply's lines may end in either way. Latin words and numbers in them read as typed.
std::string ShapeLineByLine(const std::string& text) {
    LineReader lines(text);
    // The first line is read outside the loop, so line feeds go only between lines: "a\r\nb" gives
    // two shaped lines joined by one "\n".
    std::string shaped = ShapeForDisplay(lines.Line());
    while (!lines.AtEnd()) shaped += '\n' + ShapeForDisplay(lines.Line());
    return shaped;
}

}  // namespace

REGISTER_COMPONENT(GiftSection);

void GiftSection::Describe(platform::Schema& schema) {
    schema.Field("itemImage", itemImage);
    schema.Field("itemNameText", itemNameText);
    schema.Field("reasonText", reasonText);
    schema.Action("CollectButton_Click", [this] { CollectButton_Click(); });
}

void GiftSection::Activate(int category, int item, const std::string& reason) {
    catID = category;
    itemID = item;
    const auto& categories = FetchGifts::Instance->categories;
    const auto look = std::ranges::find(categories, catID, &RewardCategory::categoryIndex);
    if (look != categories.end()) {
        itemImage->SetPicture(look->icon);
        itemNameText->SetText(platform::Format(look->textFormat, itemID));
    }
    reasonText->SetText(ShapeLineByLine(reason));
    GetNode().Show();
}

void GiftSection::Deactivate() {
    GetNode().Hide();
}

void GiftSection::CollectButton_Click() {
    // A click that arrives once the section is hidden collects nothing.
    if (!GetNode().IsShown()) return;
    // Hiding comes before the event, because a listener may show the next gift in this same
    // section, as GiftsWindow does; hiding afterwards would remove it.
    Deactivate();
    OnCollected.Raise(catID, itemID);
}

}  // namespace zarvo::QuarnGames
