/*
 * Turns pointer events into press, release and click calls, running the described call list first
 * and raising the code event after it. The events leave flags behind, and LateUpdate reads them to
 * drive a spring between 0 (at rest) and 1 (squashed). The spring's value becomes the scale of the
 * face, while a change of interactability swaps the disabled look or fades the face.
 */
#include "platform/ui/button.h"

#include "platform/audio/mixer.h"
#include "platform/content/component_types.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"

namespace platform {
namespace {

// The squash is a spring that overshoots a little.
constexpr float kSpringStiffness = 900;
constexpr float kSpringDamping = 24;
constexpr float kSettledSquash = 0.01f;
constexpr float kSidewaysShare = 0.55f;
constexpr float kDisabledOpacity = 0.55f;

}  // namespace

REGISTER_COMPONENT(Button);

void Button::Describe(Schema& schema) {
    Control::Describe(schema);
    schema.Field("onClick", onClick);
    schema.Field("onPress", onPress);
    schema.Field("onRelease", onRelease);
    schema.Field("face", face);
    schema.Field("disabledLook", disabledLook);
    schema.Field("pressedScale", pressedScale);
    schema.Field("sound", sound);
}

void Button::OnEnable() {
    ShowInteractable();
}

void Button::OnDisable() {
    squashSpeed = 0;
    SetSquash(0);
}

void Button::OnPointerDown(const PointerEvent&) {
    isPressed = true;
    onPress();
    OnPress.Raise();
}

void Button::OnPointerUp(const PointerEvent&) {
    isPressed = false;
    onRelease();
    OnRelease.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
    Mixer::Play(sound);
    Click();
}

void Button::Click() {
    onClick();
    OnClick.Raise();
}

void Button::LateUpdate() {
    ShowInteractable();
    const float target = isPressed && isUnderFinger && IsInteractable() ? 1 : 0;
    // The speed is updated before the move that uses it. From rest toward 1, a step of 1/60 s
    // gives a speed of 15 and a move of 0.25.
    squashSpeed +=
        ((target - squash) * kSpringStiffness - squashSpeed * kSpringDamping) * Time::UnscaledDelta();
    const float move = squashSpeed * Time::UnscaledDelta();
    // Both the distance and the move must be small, or the spring would stop while swinging
    // through its target.
    const bool hasSettled = std::abs(target - squash) + std::abs(move) < kSettledSquash;
    if (hasSettled) squashSpeed = 0;
    SetSquash(hasSettled ? target : squash + move);
}

Node& Button::Face() const {
    return face ? *face : GetNode();
}

void Button::ShowInteractable() {
    // The opacity is written on a change alone, so other code may set it in between.
    if (looksInteractable == IsInteractable()) return;
    looksInteractable = IsInteractable();
    if (disabledLook) {
        disabledLook->SetShown(!looksInteractable);
    } else {
        Face().SetOpacity(looksInteractable ? 1 : kDisabledOpacity);
    }
}

void Button::SetSquash(float amount) {
    if (amount == squash || pressedScale == 1) return;
    // Taken as the squash leaves 0; later the scale is already shrunk. At full squash with
    // pressedScale 0.92 the face is 0.956 wide and 0.92 high.
    if (squash == 0) restScale = Face().LocalScale();
    squash = amount;
    const float shrink = (1 - pressedScale) * squash;
    Face().SetLocalScale(restScale * Vector2{1 - shrink * kSidewaysShare, 1 - shrink});
}

}  // namespace platform
