#pragma once

#include <string>

#include "platform/content/display_text.h"
#include "platform/core/component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo {

class Companion;

// The marker over a passenger's head with what is left of his ride. It is anchored in the canvas's middle.
class HichhikerRemainingDistanceIndicator final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // A passenger who rides for good gets no marker.
    void Activate(Companion& passenger);
    void Deactivate();
    bool HasCompanion() const { return static_cast<bool>(companion); }

private:
    void LateUpdate() override;
    std::string DistanceText(int metres) const;

    platform::Ref<platform::Image> circleImage;
    platform::Ref<platform::Text> remainingText;
    platform::DisplayText remainingMeterFormat;
    platform::DisplayText remainingKMFormat;
    platform::Ref<Companion> companion;
};

}  // namespace zarvo
