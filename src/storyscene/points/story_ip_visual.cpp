/*
 * Drives one pooled marker through its use: Active binds it to a point and shows it, SetOpen
 * switches its look and its button, and Deactive releases it and starts the leaving clip. The node
 * is hidden later, by the clip's event through the listener or by a timer.
 */
#include "storyscene/points/story_ip_visual.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "storyscene/points/interactive_point.h"
#include "storyscene/points/story_ip_manager.h"

namespace zarvo {
namespace {

// In case the leaving clip never reports its end.
constexpr float kLatestSwitchOffSeconds = 2;

}  // namespace

REGISTER_COMPONENT(Story_IPVisual);
REGISTER_COMPONENT(AnimationEventListener);

void Story_IPVisual::Describe(platform::Schema& schema) {
    schema.Field("Button", Button);
    schema.Field("MyAnimator", MyAnimator);
    schema.Field("Images", Images);
    schema.Field("workSign", workSign);
    schema.Field("NormalColor", NormalColor);
    schema.Field("GamePlayColor", GamePlayColor);
    schema.Action("OnClick", [this] { OnClick(); });
}

void Story_IPVisual::Active(platform::Vector3 position, InteractivePoint& point) {
    // The first job alone decides the look, so the point must have at least one job.
    const bool leadsToWork = point.Jobs.at(0).Type == InteractivePoint::JobType::GoMarketGamePlay;
    for (const platform::Ref<platform::Image>& image : Images)
        image->SetColor(leadsToWork ? GamePlayColor : NormalColor);
    workSign->SetShown(leadsToWork);
    isInUse = true;
    MyPoint = &point;
    point.Visual = this;
    // A marker reused within two seconds of leaving still has its switch-off pending, which would
    // hide it at its new point.
    switchOff.Cancel();

    // The name lets logs and playthroughs tell the pooled markers apart.
    GetNode().SetName(point.GetNode().Name() + "Marker");
    GetNode().Hide();
    GetNode().SetPosition(position);
    GetNode().Show();
    // Clears an open state left over from the marker's previous use.
    SetOpen(false);
}

void Story_IPVisual::Deactive() {
    // The marker is free for another point from here on, although its node stays visible until the
    // clip or the timer ends.
    isInUse = false;
    MyAnimator->SetTrigger("Deactive");
    switchOff = Invoke(kLatestSwitchOffSeconds, &Story_IPVisual::DeactivatingAnimationEnd);
}

void Story_IPVisual::SetOpen(bool open) {
    isOpen = open;
    Button->SetInteractable(!open);
    MyAnimator->SetBool("Open", open);
}

void Story_IPVisual::OnClick() {
    // A marker that is leaving is still visible, and the isInUse test keeps a tap on it from
    // reaching its old point.
    if (Story_IPManager::Instance->CanClick() && !isOpen && isInUse) MyPoint->OnClick();
}

void Story_IPVisual::DeactivatingAnimationEnd() {
    GetNode().Hide();
}

void AnimationEventListener::Describe(platform::Schema& schema) {
    schema.Field("ip", ip);
    schema.Action("DeactivatingAnimationEnd", [this] { DeactivatingAnimationEnd(); });
}

}  // namespace zarvo
