/*
 * Feeds hand-made SDL events to TranslateDeviceEvent and checks what the game's input then hands
 * out. The small builders fill just the fields that a case needs, and Described turns an
 * InputEvent of any kind into a line of text, so that one list comparison covers kinds, values and
 * order. The App comes first, since the translation takes its window, and the events are read back
 * through Input step by step.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/core/log.h"
#include "platform/input/device_events.h"
#include "platform/input/input.h"

namespace {

using namespace platform;

// Tries the variant's types in turn. What is left must be a FocusInput: std::get throws for
// anything else, so a new kind of event shows up as a failure here.
std::string Described(const InputEvent& event) {
    if (const auto* touch = std::get_if<TouchInput>(&event))
        return Format("touch {} {} {},{}", touch->id, static_cast<int>(touch->phase), touch->position.x,
                      touch->position.y);
    if (const auto* key = std::get_if<KeyInput>(&event))
        return Format("key {} {}{}", static_cast<int>(key->key), key->down ? "down" : "up",
                      key->repeat ? " again" : "");
    if (const auto* text = std::get_if<TextInput>(&event)) return "text " + text->text;
    if (const auto* wheel = std::get_if<WheelInput>(&event)) return Format("wheel {}", wheel->notches);
    return Format("focus {}", std::get<FocusInput>(event).focused);
}

SDL_Event Button(Uint32 type, Uint8 button, Uint32 mouse, int x, int y) {
    // SDL_Event is a union; clearing it first leaves the fields not set below at zero.
    SDL_Event event{};
    event.button = {.type = type,
                    .which = mouse,
                    .button = button,
                    .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN),
                    .x = x,
                    .y = y};
    return event;
}

SDL_Event Motion(Uint32 mouse, int x, int y) {
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION, .which = mouse, .x = x, .y = y};
    return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event event{};
    event.key = {.type = type, .repeat = static_cast<Uint8>(repeat), .keysym = {.scancode = code}};
    return event;
}

SDL_Event Text(const char* typed) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    // Copies into the event's fixed array, cutting a longer text short but always ending it with a
    // null.
    SDL_strlcpy(event.text.text, typed, sizeof event.text.text);
    return event;
}

SDL_Event Wheel(float up) {
    SDL_Event event{};
    event.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = up};
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)};
    return event;
}

// The mouse is a finger, with y up from the bottom of a 320x180 window; a touch screen's copy of a finger as
// a mouse, the other buttons and keys that the game has no use for are left out.
TEST(DeviceEvents, TheMouseTheKeysAndTheWindowReachTheGameAsTheyMeanIt) {
    App app{{.width = 320, .height = 180, .headless = true, .firstScene = ""}};
    const SDL_Event events[] = {
        Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 10, 20),
        Motion(0, 30, 40),
        Motion(SDL_TOUCH_MOUSEID, 90, 90),
        Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 50, 50),
        Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 30, 40),
        Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, 60, 60),
        KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_Z),
        KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_Z, true),
        KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F5),
        KeyEvent(SDL_KEYUP, SDL_SCANCODE_Z),
        KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_0),
        KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK),
        Text("سلام"),
        Wheel(2),
        WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
        WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
        WindowEvent(SDL_WINDOWEVENT_MOVED),
    };
    for (const SDL_Event& event : events) TranslateDeviceEvent(app.GetWindow(), event);

    std::vector<std::string> received;
    // Collects over several steps and joins the results, so the check holds the order of the
    // events and not the step in which each arrives.
    for (int step = 0; step < 4; ++step) {
        Input::BeginStep();
        for (const InputEvent& event : Input::Events()) received.push_back(Described(event));
    }
    const int z = static_cast<int>(Key::Z), zero = static_cast<int>(Key::Digit0),
              escape = static_cast<int>(Key::Escape);
    // Seventeen events go in and twelve come out. A mouse y of 20 becomes 180 - 20 = 160 and one
    // of 40 becomes 140; the device's back key arrives as Escape, and the repeated press keeps its
    // mark.
    EXPECT_EQ(received, (std::vector<std::string>{
                            "touch 0 0 10,160",
                            "touch 0 1 30,140",
                            "touch 0 2 30,140",
                            Format("key {} down", z),
                            Format("key {} down again", z),
                            Format("key {} up", z),
                            Format("key {} down", zero),
                            Format("key {} down", escape),
                            "text سلام",
                            "wheel 2",
                            "focus false",
                            "focus true",
                        }));
}

}  // namespace
