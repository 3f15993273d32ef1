#pragma once

#include <string>

#include "platform/content/display_text.h"
#include "platform/core/component.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace zarvo {

// The black page with a line of text, behind which the story changes place. Its clips call OnEndShow and
// OnEndHide.
class Story_BlackLoading final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // An empty text stands for the usual one. `end` runs when the screen is covered.
    void Show(const std::string& customText, platform::Callback<> end);
    void Hide(platform::Callback<> end = {});

    void OnEndShow() { std::exchange(showEnd, nullptr)(); }
    void OnEndHide();

private:
    platform::Ref<platform::Animator> MyAnimator;
    platform::Ref<platform::Text> LoadingText;
    platform::DisplayText DefaultTextLoading;
    platform::Callback<> showEnd;
    platform::Callback<> hideEnd;
};

// A black page that switches itself off at the end of its clip.
class Story_BlackPage final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;
    void OnEnd();
};

}  // namespace zarvo
