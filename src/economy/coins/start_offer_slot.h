/*
 * Holds the ticked state of one offer card and reports changes by index, leaving payment to the
 * listeners of its two events.
 */
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/render/picture.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo {

// The card of one head start, which a tap ticks and unticks.
class StartOfferSlot final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void SetUp(int slotIndex, const std::string& title, const std::string& price, platform::Picture image);
    void Button_Click() { SetIsSelected(!isSelected); }

    int Index() const { return index; }
    bool IsSelected() const { return isSelected; }
    // Setting the present value raises nothing. A listener may call this again during the event,
    // so IsSelected can differ from value afterwards.
    void SetIsSelected(bool value);

    platform::Event<int> OnSelected;
    platform::Event<int> OnDeselected;

private:
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Image> itemImage;
    platform::Ref<platform::Node> buyLayoutObject;
    platform::Ref<platform::Node> selectedLayoutObject;

    // Sent with both events, so SetUp must give it before they mean anything to a listener.
    int index = 0;
    bool isSelected = false;
};

}  // namespace zarvo
