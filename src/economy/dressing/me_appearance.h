#pragma once

#include "platform/core/component.h"

namespace platform {
class Image;
}  // namespace platform

namespace zarvo {

// The courier's portrait in a conversation, with the hair, moustache and shirt that the player has chosen.
class MeAppearance final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Initialize();
    void Activate();
    void Deactivate();

private:
    platform::Ref<platform::Image> hairImage;
    platform::Ref<platform::Image> mustacheImage;
    platform::Ref<platform::Image> shirtImage;
};

}  // namespace zarvo
