#pragma once

#include <string>

#include "platform/core/component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo {

// The partner's button in the main menu. It appears once its advert has loaded.
class AdiveryMainMenu final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Init();
    void OnPelnoClick();
    // The text broken into lines that fit the width, and shaped.
    std::string changeLineOrder(const std::string& text, float width) const;

private:
    void Start() override;
    void Loaded();

    std::string PelnoAdID;
    platform::Ref<platform::Node> PelnoButtonObj;
    platform::Ref<platform::Text> PelnoButtonText;
    platform::Ref<platform::Image> PelnoButtonImage;
    int LetterSize = 12;
};

}  // namespace zarvo
