/*
 * Polls the bound keys in Update and plays them as touches through Input::Send. The optional
 * finger ties the methods together: PutFingerDown gives it a touch id, MoveFinger and LiftFinger
 * do nothing without it, and OnDisable cancels it. Update lifts before it presses, so an old touch
 * ends before a new one begins.
 */
#include "platform/ui/key_control.h"

#include "platform/content/component_types.h"
#include "platform/content/schema.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/hit_test.h"

namespace platform {
namespace {

// As a share of the screen's height.
constexpr float kSwipeLength = 0.25f;

}  // namespace

REGISTER_COMPONENT(KeyControl);

KeyControl::Keys KeyControl::Keys::FromContent(const Value& names) {
    Keys list;
    for (const Value& name : names.OneOrMany()) {
        // A blank name binds nothing, while an unknown one fails the content.
        if (name.Text().empty()) continue;
        const auto key = KeyNamed(name.Text());
        if (!key) name.Fail("unknown key '" + name.Text() + "'");
        list.keys.push_back(*key);
    }
    return list;
}

bool KeyControl::Keys::AnyDown() const {
    return std::ranges::any_of(keys, Input::KeyDown);
}

bool KeyControl::Keys::AnyHeld() const {
    return std::ranges::any_of(keys, Input::KeyHeld);
}

void KeyControl::Describe(Schema& schema) {
    schema.Field("press", press);
    schema.Field("up", up);
    schema.Field("down", down);
    schema.Field("left", left);
    schema.Field("right", right);
    schema.Field("stick", stick);
    schema.Field("yieldTo", yieldTo);
}

void KeyControl::Update() {
    const Vector2 held = Direction(&Keys::AnyHeld);
    const Vector2 struck = Direction(&Keys::AnyDown);
    // A swipe made by a direction key ends here on the next Update, since without stick a held
    // direction does not keep the finger down.
    if (!press.AnyHeld() && !(stick && held != Vector2{})) LiftFinger();

    if (!finger && (press.AnyDown() || (stick && held != Vector2{}))) {
        // A stick moves from the next step on, so that whoever polls the pointer sees where it began.
        PutFingerDown();
    } else if (stick) {
        // With the press key held and no direction, this brings the finger back to where it was
        // pressed.
        MoveFinger(held);
    } else if (!finger && struck != Vector2{}) {
        PutFingerDown();
        MoveFinger(struck);
    }
}

void KeyControl::OnDisable() {
    // Cancelled, not Ended, so that hiding the control does not count as a click.
    if (finger) Input::Send(TouchInput{*finger, TouchInput::Phase::Cancelled, position});
    finger.reset();
}

Vector2 KeyControl::Direction(bool (Keys::*isActive)() const) const {
    // Opposite keys cancel out: left and right together give 0.
    const auto pull = [isActive](const Keys& keys) { return (keys.*isActive)() ? 1.0f : 0.0f; };
    return {pull(right) - pull(left), pull(up) - pull(down)};
}

void KeyControl::PutFingerDown() {
    if (yieldTo && FindTapPoint(*yieldTo)) return;
    const auto point = FindTapPoint(GetNode());
    if (!point) return;
    finger = Input::NewTouchId();
    position = pressPosition = *point;
    Input::Send(TouchInput{*finger, TouchInput::Phase::Began, position});
}

void KeyControl::MoveFinger(Vector2 direction) {
    if (!finger) return;
    // Measured from the press, so repeated calls do not add up. On a screen 1080 pixels high,
    // right puts the finger 270 pixels to the right.
    position = pressPosition + direction * (kSwipeLength * Screen::Size().y);
    Input::Send(TouchInput{*finger, TouchInput::Phase::Moved, position});
}

void KeyControl::LiftFinger() {
    if (finger) Input::Send(TouchInput{*finger, TouchInput::Phase::Ended, position});
    finger.reset();
}

}  // namespace platform
