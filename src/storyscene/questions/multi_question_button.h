#pragma once

#include <string>

#include "platform/core/component.h"

namespace platform {
class Animator;
class Button;
class Text;
}  // namespace platform

namespace zarvo {

// One entry of the question menu.
class UI_MultiQuestion_Button final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // The entry comes in after the delay. Its text is in display order.
    void Init(int index, const std::string& text, float delaySeconds, bool canChoose);
    void StartShowing();
    void PlayGoneAnimation(bool isClicked);
    void OnClick();

private:
    platform::Ref<platform::Text> MyText;
    platform::Ref<platform::Button> MyButton;
    platform::Ref<platform::Animator> animator;
    int Index = 0;
    bool isChoosable = false;
};

}  // namespace zarvo
