/*
 * Declares the list row and the two small structs that set its look. The owner of a row passes in
 * an item, a state and the colours, and hears of taps through events that carry the item's index.
 * The row itself changes neither selection nor ownership.
 */
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

namespace platform {
class Box;
class Image;
class Text;
}  // namespace platform

namespace zarvo {

struct StoreItemStruct;

// The background colours of the store's rows.
struct SlotColors {
    platform::Color normal;
    platform::Color selected;
    platform::Color locked;
    platform::Color notAvailable;
};

// How an item stands with the player.
struct SlotState {
    bool isUnlocked = false;
    bool isSelected = false;
    // Independent of isUnlocked: SetState combines the two to choose between the lock overlays.
    bool isMorgage = false;
    bool isNotAvailable = false;
};

// A row of the store's list.
class StoreSlot final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // Takes the index and the visible content from the item but leaves state alone, so a reused
    // row keeps its former overlays until SetState.
    void Activate(const StoreItemStruct& item);
    // Only hides the row: Index and State go on giving the last values.
    void Deactivate();
    bool IsActive() const;
    int Index() const { return index; }

    const SlotState& State() const { return state; }
    void SetState(SlotState newState, const SlotColors& colors);

    void Button_Clicked() { OnClick.Raise(index); }
    void MorgageButton_Clicked() { OnMorgageRequest.Raise(index); }

    // Both give the item's index in the catalogue.
    platform::Event<int> OnClick;
    platform::Event<int> OnMorgageRequest;
    float offPercent = 0;

private:
    void ShowDescription(const std::string& description);

    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Text> morgageText;
    platform::Ref<platform::Text> extraDescText;
    platform::Ref<platform::Box> extraDescTransform;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Image> backgroundImage;
    platform::Ref<platform::Node> lockOverlay;
    platform::Ref<platform::Node> lockMorgageOverlay;
    platform::Ref<platform::Node> selectOverlay;
    platform::Ref<platform::Node> selectedOverlay;
    platform::Ref<platform::Node> notAvailableYeyOverlay;
    platform::Ref<platform::Node> morgageOverlay;

    int index = 0;
    SlotState state;
};

}  // namespace zarvo
