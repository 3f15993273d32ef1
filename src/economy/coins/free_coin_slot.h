/*
 * Declares a row that presents a favour and reports clicks by the type of that favour.
 * Availability is passed in by the caller and is not stored, so the row has to be refreshed when
 * it changes.
 */
#pragma once

#include <string>

#include "platform/content/display_text.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"
#include "shell/players/user.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo {

// A row of the free-coins page.
class FreeCoinSlot final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void SetIcons(platform::Picture icon, platform::Picture deactiveIcon);
    void Activate(const std::string& line, int reward, bool isAvailable, FreeCoinItemType itemType);
    void Refresh(bool isAvailable);
    // Raised for an unavailable row as well, so the listener has to check before it pays.
    void Click() { OnClick.Raise(type); }

    platform::Event<FreeCoinItemType> OnClick;

private:
    platform::Ref<platform::Image> backImage;
    platform::Ref<platform::Image> enabledIcon;
    platform::Ref<platform::Image> disabledIcon;
    platform::Ref<platform::Node> tikSprite;
    platform::Ref<platform::Text> line1;
    platform::Ref<platform::Text> line2;
    // Takes the reward as its one argument.
    platform::DisplayText line2Format;
    platform::Color enabledColor;
    platform::Color disabledColor;

    // Replaced in Activate; a click before that would report this default.
    FreeCoinItemType type = FreeCoinItemType::ShareInstagram;
};

}  // namespace zarvo
