/*
 * Moves a marker along a spline between two city pictures, then closes the window. Activate stores
 * both ends of the trip and opens the window; the rest is driven by content actions. ItIsIn starts
 * Travel, which finishes by triggering "goout", and ItIsOut resets the time scale and closes after
 * a delay. The ends are kept in members because Travel starts later than Activate.
 */
#include "ride/windows/map_indicator_panel.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/scenes/scene_names.h"
#include "shell/windows/window_base.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(MapIndicatorPanel);

namespace {

constexpr float kSkipTimeScale = 1.5f;
constexpr float kLingerSeconds = 0.75f;
constexpr float kCloseDelaySeconds = 0.5f;

}  // namespace

void MapIndicatorPanel::Describe(Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("myAnimator", myAnimator);
    schema.Field("indicatorAnimator", indicatorAnimator);
    schema.Field("sourceImage", sourceImage);
    schema.Field("destinationImage", destinationImage);
    schema.Field("spline", spline);
    schema.Field("playerIndicatorTransform", playerIndicatorTransform);
    schema.Field("skipButton", skipButton);
    schema.Field("environmentSprites", environmentSprites);
    schema.Field("playerMoveDuration", playerMoveDuration);
    schema.Action("ItIsIn", [this] { StartRoutine(Travel()); });
    schema.Action("ItIsOut", [this] { ItIsOut(); });
    // Skipping does not jump to the end: it raises the time scale to 1.5, which stays in force
    // until ItIsOut sets it back to 1.
    schema.Action("SkipButton_Click", [] { Time::SetScale(kSkipTimeScale); });
}

void MapIndicatorPanel::Activate(Environments currentEnvironment, Environments nextEnvironment,
                                 float startPosition, float targetPosition) {
    startPos = startPosition;
    targetPos = targetPosition;
    // Set before the window opens, so the marker does not appear where the previous trip left it.
    PlaceMarker(startPos);
    // Travel disables the button when the marker arrives, so a second showing needs it enabled
    // again.
    skipButton->SetInteractable(true);
    // For an environment with no listed picture, operator[] adds a default-made one to the map and
    // uses that.
    sourceImage->SetPicture(environmentSprites[currentEnvironment]);
    destinationImage->SetPicture(environmentSprites[nextEnvironment]);
    WindowBase::Activate();
}

Routine MapIndicatorPanel::Travel() {
    indicatorAnimator->SetBool("move", true);
    for (float time = 0; time < playerMoveDuration; time += Time::Delta()) {
        // From 0.2 to 0.6 in 2 seconds, the marker stands at 0.4 after 1 second. A duration of 0
        // skips the loop, so nothing is divided by it.
        PlaceMarker(Lerp(startPos, targetPos, time / playerMoveDuration));
        co_await NextStep{};
    }
    // The loop ends before placing the marker at the full duration, so the exact target is set
    // here.
    PlaceMarker(targetPos);
    indicatorAnimator->SetBool("move", false);
    skipButton->SetInteractable(false);
    co_await Seconds{kLingerSeconds};
    myAnimator->SetTrigger("goout");
}

void MapIndicatorPanel::ItIsOut() {
    Time::SetScale(1);
    Invoke(kCloseDelaySeconds, [this] { Deactivate(); });
}

void MapIndicatorPanel::PlaceMarker(float position) {
    playerIndicatorTransform->SetLocalPosition(spline.PointAt(position));
}

}  // namespace zarvo
