/*
 * Fills a row of the store's list with an item's texts and picture, and paints it to match the
 * item's standing. Activate sets the content and shows the row, while SetState separately drives
 * the overlays and the background, so a row put to new use needs both calls. Taps leave through
 * events that carry the index stored by Activate.
 */
#include "economy/store/lists/store_slot.h"

#include "economy/coins/price_text.h"
#include "economy/store/store_items.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/box.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/helpers/formats.h"
#include "shell/helpers/math_helper.h"
#include "shell/helpers/strings.h"
#include "shell/players/user.h"

namespace zarvo {
namespace {

constexpr int kDescriptionLineLength = 22;
constexpr float kDescriptionLineHeight = 28;
constexpr float kDescriptionPadding = 22;

// The order of the tests ranks the flags: isNotAvailable outranks being locked, and locked
// outranks isSelected. With isUnlocked false and isSelected true the result is colors.locked.
platform::Color ColorOf(SlotState state, const SlotColors& colors) {
    if (state.isNotAvailable) return colors.notAvailable;
    if (!state.isUnlocked) return colors.locked;
    return state.isSelected ? colors.selected : colors.normal;
}

}  // namespace

REGISTER_COMPONENT(StoreSlot);

void StoreSlot::Describe(platform::Schema& schema) {
    schema.Field("titleText", titleText);
    schema.Field("priceText", priceText);
    schema.Field("morgageText", morgageText);
    schema.Field("extraDescText", extraDescText);
    schema.Field("extraDescTransform", extraDescTransform);
    schema.Field("image", image);
    schema.Field("backgroundImage", backgroundImage);
    schema.Field("lockOverlay", lockOverlay);
    schema.Field("lockMorgageOverlay", lockMorgageOverlay);
    schema.Field("selectOverlay", selectOverlay);
    schema.Field("selectedOverlay", selectedOverlay);
    schema.Field("notAvailableYeyOverlay", notAvailableYeyOverlay);
    schema.Field("morgageOverlay", morgageOverlay);
    schema.Action("Button_Clicked", [this] { Button_Clicked(); });
    schema.Action("MorgageButton_Clicked", [this] { MorgageButton_Clicked(); });
}

void StoreSlot::Activate(const StoreItemStruct& item) {
    index = item.StoreIndex();
    titleText->SetText(item.name);
    priceText->SetText(PriceText(item.price));
    image->SetPicture(item.sprite);
    ShowDescription(item.extraDescription);
    GetNode().Show();
}

void StoreSlot::Deactivate() {
    GetNode().Hide();
}

bool StoreSlot::IsActive() const {
    return GetNode().IsShown();
}

// The box grows with the text: for a line count of 2 its height is 2 * 28 + 22 = 78. An empty
// description still sets the text and the height, but the box is then hidden.
void StoreSlot::ShowDescription(const std::string& description) {
    int lines = 0;
    extraDescText->SetText(Trim(MathHelper::BreakIntoLines(description, kDescriptionLineLength, &lines)));
    extraDescTransform->SetHeight(static_cast<float>(lines) * kDescriptionLineHeight + kDescriptionPadding);
    extraDescTransform->GetNode().SetShown(!Trim(description).empty());
}

// At most one of lockOverlay and lockMorgageOverlay shows, and isNotAvailable hides every overlay
// but notAvailableYeyOverlay. With isMorgage true and the other flags false, lockMorgageOverlay,
// selectOverlay and morgageOverlay show.
void StoreSlot::SetState(SlotState newState, const SlotColors& colors) {
    state = newState;
    const bool isAvailable = !state.isNotAvailable;
    const bool isLocked = isAvailable && !state.isUnlocked;
    notAvailableYeyOverlay->SetShown(!isAvailable);
    lockOverlay->SetShown(isLocked && !state.isMorgage);
    lockMorgageOverlay->SetShown(isLocked && state.isMorgage);
    selectOverlay->SetShown(isAvailable && !state.isSelected);
    selectedOverlay->SetShown(isAvailable && state.isSelected);
    morgageOverlay->SetShown(isAvailable && state.isMorgage);
    // For other items the text stays as it was, which does no harm because morgageOverlay is
    // hidden then.
    if (state.isMorgage)
        morgageText->SetText(platform::Format(Formats::Instance->morgagesRemainedFormat,
                                              User::CurrentUser->PaymentsRemained()));
    backgroundImage->SetColor(ColorOf(state, colors));
}

}  // namespace zarvo
