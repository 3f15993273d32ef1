#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo {

// Words on the HUD that follow a point of the world, with a bar beneath them. It is anchored in the canvas's
// middle.
class TextBubble final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // The text is in display order.
    void Activate(platform::Node& target, platform::Vector3 newOffset, const std::string& words,
                  int colorLevel);
    void Deactivate();
    bool IsShown() const;
    void SetBarValue(float value);

private:
    void LateUpdate() override;

    platform::Ref<platform::Text> m_text;
    platform::Ref<platform::Image> m_barImage;
    std::vector<platform::Color> m_colors;
    platform::Ref<platform::Node> targetTransform;
    platform::Vector3 offset;
};

}  // namespace zarvo
