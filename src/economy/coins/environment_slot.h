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

// The card of one place in the window where the player chooses where to ride.
class EnvironmentSlot final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Activate(platform::Picture image, const std::string& title, int slotIndex);
    void Click() { OnClick.Raise(index); }
    int Index() const { return index; }

    platform::Event<int> OnClick;

private:
    platform::Ref<platform::Image> myImage;
    platform::Ref<platform::Text> myText;

    int index = 0;
};

}  // namespace zarvo
