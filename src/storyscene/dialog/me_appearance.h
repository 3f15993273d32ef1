#pragma once

#include "platform/core/component.h"
#include "platform/core/node.h"

namespace platform {
class Image;
}

namespace zarvo {

// The courier's portrait in a dialogue, with the hair, moustache and shirt that the player has chosen.
class MeAppearance final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Initialize();
    void Activate() { GetNode().Show(); }
    void Deactivate() { GetNode().Hide(); }

private:
    platform::Ref<platform::Image> hairImage;
    platform::Ref<platform::Image> mustacheImage;
    platform::Ref<platform::Image> shirtImage;
};

}  // namespace zarvo
