/*
 * Declares a slot that displays a paint handed to it and reports clicks by the paint's index.
 */
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo {

// A forward declaration is enough because the paint is only passed by reference; code that reads
// its fields needs store_items.h.
struct ColorStruct;

// A tin of paint in the garage.
class ColorSlot final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Activate(int paintIndex, const ColorStruct& paint, bool isUnlocked, bool isSelected);
    void Deactivate();

    platform::Event<int> OnClick;

private:
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Node> lockOverlay;
    platform::Ref<platform::Node> selectedOverlay;

    int index = 0;
};

}  // namespace zarvo
