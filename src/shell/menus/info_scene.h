#pragma once

#include "shell/scenes/scene_base.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

namespace zarvo {

// A developer's view of the player's place in the road story, with sliders that move it.
class InfoScene final : public SceneBase {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    void SetUpTexts();
    void Save() const;

    platform::Ref<platform::Text> infoText;
    platform::Ref<platform::Text> nodeText;
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::Slider> nodeSlider;
    platform::Ref<platform::Slider> progressSlider;  // in per cent
};

}  // namespace zarvo
