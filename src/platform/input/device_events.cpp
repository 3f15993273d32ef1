/*
 * Translates SDL's events into the game's own and queues them with Input::Send. PollDeviceEvents
 * drains SDL's queue and gives each event but a quit to TranslateDeviceEvent, which picks a sender
 * by type. Positions are turned from SDL's top-left origin into pixels from the bottom left, using
 * the size and density that the window last measured. Nothing here changes the state of the input
 * at once: that happens in Input::BeginStep.
 */
#include "platform/input/device_events.h"

#include <SDL.h>

#include <map>

#include "platform/device/window.h"
#include "platform/input/input.h"

namespace platform {
namespace {

using Phase = TouchInput::Phase;

constexpr int kMouseId = 0;
// Fingers are folded into the ids from 1 on, so that they never meet the mouse's 0: finger 0
// becomes 1, and finger 1048576 becomes 1 again.
constexpr SDL_FingerID kFingerIds = 1 << 20;

std::optional<Key> KeyAt(SDL_Scancode code) {
    const auto after = [](Key first, int places) {
        return static_cast<Key>(static_cast<int>(first) + places);
    };
    // Letters, and the digits 1 to 9, run in the same order in both enums, so the distance from
    // the first is enough: SDL_SCANCODE_C lies 2 after A and gives Key::C. SDL puts 0 after 9
    // while Key puts it before 1, which is why 0 stands in the map.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, code - SDL_SCANCODE_1);
    static const std::map<SDL_Scancode, Key> kOthers = {
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RSHIFT, Key::RightShift},
    };
    const auto found = kOthers.find(code);
    return found == kOthers.end() ? std::nullopt : std::optional(found->second);
}

// SDL gives the mouse in points from the top. With 2 pixels per point and a height of 1440, a y of
// 100 becomes 1440 - 200 = 1240.
Vector2 MousePosition(const Window& window, int x, int y) {
    return {static_cast<float>(x) * window.PixelsPerPoint(),
            static_cast<float>(window.Height()) - static_cast<float>(y) * window.PixelsPerPoint()};
}

void SendMouse(const Window& window, Uint32 mouse, Phase phase, int x, int y) {
    // SDL repeats the first finger as a mouse.
    if (mouse != SDL_TOUCH_MOUSEID) Input::Send(TouchInput{kMouseId, phase, MousePosition(window, x, y)});
}

void SendFinger(const Window& window, const SDL_TouchFingerEvent& finger, Phase phase) {
    // Only a touchscreen's fingers point at a place in the window. Those on a touchpad are left
    // out.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives fingers as fractions of the window, so no density is needed: a y of 0.25 in a
    // height of 800 becomes 600.
    const Vector2 position{finger.x * static_cast<float>(window.Width()),
                           (1 - finger.y) * static_cast<float>(window.Height())};
    Input::Send(TouchInput{kMouseId + 1 + static_cast<int>(finger.fingerId % kFingerIds), phase, position});
}

void SendWheel(const Window& window, const SDL_MouseWheelEvent& wheel) {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    // Sideways turns count as well: 1 up and 0.5 to the left give 0.5.
    Input::Send(WheelInput{MousePosition(window, x, y), wheel.preciseY + wheel.preciseX});
}

void ShowScreenKeyboardWhileTyping() {
    // Acts only when SDL's state differs from the game's, so the keyboard is started or stopped
    // once for each change.
    if (!SDL_HasScreenKeyboardSupport() || Input::IsTyping() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (Input::IsTyping()) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

void TranslateDeviceEvent(const Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return SendMouse(window, event.button.which, event.button.state ? Phase::Began : Phase::Ended,
                             event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            // Motion is sent with no button held too. Input drops it then, as no touch with the
            // mouse's id is under way.
            return SendMouse(window, event.motion.which, Phase::Moved, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return SendWheel(window, event.wheel);
        case SDL_FINGERDOWN: return SendFinger(window, event.tfinger, Phase::Began);
        case SDL_FINGERMOTION: return SendFinger(window, event.tfinger, Phase::Moved);
        case SDL_FINGERUP: return SendFinger(window, event.tfinger, Phase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyAt(event.key.keysym.scancode)) {
                Input::Send(KeyInput{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
            }
            return;
        case SDL_TEXTINPUT: return Input::Send(TextInput{event.text.text});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Send(FocusInput{false});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::Send(FocusInput{true});
            return;
        default: return;
    }
}

bool PollDeviceEvents(const Window& window) {
    // A headless window gets no device events, but what tools queue through Input::Send still
    // arrives.
    if (window.IsHeadless()) return true;
    ShowScreenKeyboardWhileTyping();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events behind the quit stay in SDL's queue.
        if (event.type == SDL_QUIT) return false;
        TranslateDeviceEvent(window, event);
    }
    return true;
}

}  // namespace platform
