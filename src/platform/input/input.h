#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/key.h"

namespace platform {

// Positions are screen pixels from the bottom left corner, y growing upwards.
struct TouchInput {
    enum class Phase { Began, Moved, Ended, Cancelled };
    int id = 0;
    Phase phase = Phase::Began;
    Vector2 position;
};

struct KeyInput {
    Key key = Key::Space;
    bool down = true;
    bool repeat = false;
};

struct TextInput {
    std::string text;
};

struct WheelInput {
    Vector2 position;
    float notches = 0;  // positive: away from the player
};

struct FocusInput {
    bool focused = true;
};

using InputEvent = std::variant<TouchInput, KeyInput, TextInput, WheelInput, FocusInput>;

// What the player is doing in this step. Controls get their touches through PointerHandler instead.
class Input final {
public:
    // All of these read as idle while a text field has the keyboard.
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool KeyUp(Key key);
    static const std::string& TypedText();

    // The first finger or the mouse, whether or not it is on a control.
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static Vector2 PointerPosition();

    // Queues an event for the next step. Devices, key controls and tools all come in here.
    static void Send(InputEvent event);
    // An id for a touch that no device makes.
    static int NewTouchId();

    // Takes in the queued events. A release waits for the step after its press, so that no tap is too quick.
    static void BeginStep();
    static const std::vector<InputEvent>& Events();

    static void SetTyping(bool typing);
    static bool IsTyping();
};

}  // namespace platform
