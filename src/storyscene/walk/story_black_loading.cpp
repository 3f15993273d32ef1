/*
 * Covers and uncovers the screen with a black page. Show and Hide store a callback and start a
 * clip, whose end calls OnEndShow or OnEndHide to run it.
 */
#include "storyscene/walk/story_black_loading.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/ui/text.h"

namespace zarvo {

REGISTER_COMPONENT(Story_BlackLoading);
REGISTER_COMPONENT(Story_BlackPage);

void Story_BlackLoading::Describe(platform::Schema& schema) {
    schema.Field("MyAnimator", MyAnimator);
    schema.Field("LoadingText", LoadingText);
    schema.Field("DefaultTextLoading", DefaultTextLoading);
    schema.Action("OnEndShow", [this] { OnEndShow(); });
    schema.Action("OnEndHide", [this] { OnEndHide(); });
}

void Story_BlackLoading::Show(const std::string& customText, platform::Callback<> end) {
    // A custom text is set as it comes, so it must arrive ready for display; only the default is
    // shaped here.
    LoadingText->SetText(customText.empty() ? DefaultTextLoading.Shaped() : customText);
    showEnd = std::move(end);
    // A page that is still fading out starts over.
    GetNode().Hide();
    GetNode().Show();
}

void Story_BlackLoading::Hide(platform::Callback<> end) {
    hideEnd = std::move(end);
    // The node stays on while the page fades; OnEndHide switches it off.
    MyAnimator->SetTrigger("Hide");
}

void Story_BlackLoading::OnEndHide() {
    // Off first, so that the completion may show the page again.
    GetNode().Hide();
    // Emptied before the call, so a callback that calls Hide again keeps its new completion.
    std::exchange(hideEnd, nullptr)();
}

void Story_BlackPage::Describe(platform::Schema& schema) {
    schema.Action("OnEnd", [this] { OnEnd(); });
}

void Story_BlackPage::OnEnd() {
    GetNode().Hide();
}

}  // namespace zarvo
