/*
 * Holds queued events until BeginStep, which spreads them over steps and works out what the rest
 * of the game reads. The Take overloads record events and update two kinds of state: what began or
 * ended in this step, which is emptied at each BeginStep, and what lasts, such as held keys and
 * touches. MustWait stops the queue at an event that would hide another within the same step, and
 * all that is behind it waits too, so the order is kept.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <map>

#include "platform/core/per_game.h"

namespace platform {
namespace {

using Phase = TouchInput::Phase;
using Keys = std::bitset<kKeyCount>;

// What begins or ends in one step.
struct Changes {
    std::vector<InputEvent> events;
    std::vector<int> touchesBegun;
    Keys keysDown;
    Keys keysUp;
    std::string typed;
    bool pointerDown = false;
    bool pointerUp = false;
};

struct State {
    std::deque<InputEvent> queue;
    Changes step;
    Keys keysHeld;
    std::map<int, Vector2> touches;
    // The touch that began while there was no pointer. When it ends, another finger already down
    // does not take its place: the next touch to begin does.
    std::optional<int> pointerId;
    Vector2 pointerPosition;
    // Counts down from -1, away from the ids of devices, which start at 0.
    int lastMadeUpId = 0;
    bool typing = false;
};

State& Now() {
    return PerGame<State>();
}

std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}

bool MustWait(const InputEvent& event) {
    if (const auto* key = std::get_if<KeyInput>(&event)) {
        // With a press and a release of Space queued together, the press is taken in this step and
        // the release in the next, so KeyHeld is true for one step.
        return !key->down && Now().step.keysDown[Index(key->key)];
    }
    const auto* touch = std::get_if<TouchInput>(&event);
    if (!touch || touch->phase == Phase::Moved) return false;
    // A new touch waits when the pointer was let go in this step, so that PointerUp and a
    // following PointerDown fall into different steps.
    if (touch->phase == Phase::Began) return Now().step.pointerUp;
    return std::ranges::count(Now().step.touchesBegun, touch->id) > 0;
}

void Take(const TouchInput& touch) {
    const bool begins = touch.phase == Phase::Began;
    // Drops a second beginning of a touch that is already down, and a move or an end of one that
    // is not, such as a mouse moving with no button held.
    if (begins == Now().touches.contains(touch.id)) return;
    Now().step.events.emplace_back(touch);

    if (begins) Now().step.touchesBegun.push_back(touch.id);
    if (begins && !Now().pointerId) {
        Now().pointerId = touch.id;
        Now().step.pointerDown = true;
    }
    Now().touches[touch.id] = touch.position;
    if (Now().pointerId == touch.id) Now().pointerPosition = touch.position;
    if (begins || touch.phase == Phase::Moved) return;

    Now().touches.erase(touch.id);
    if (Now().pointerId == touch.id) {
        Now().pointerId.reset();
        Now().step.pointerUp = true;
    }
}

void Take(const KeyInput& key) {
    Now().step.events.emplace_back(key);
    const std::size_t index = Index(key.key);
    // Repeats stay in the events but change no state. A press while typing is not marked as held,
    // so its release changes nothing either.
    if (key.repeat || key.down == Now().keysHeld[index] || (key.down && Now().typing)) return;
    Now().keysHeld[index] = key.down;
    (key.down ? Now().step.keysDown : Now().step.keysUp).set(index);
}

void Take(const TextInput& text) {
    Now().step.events.emplace_back(text);
    // A text field's letters reach it through the events alone.
    if (!Now().typing) Now().step.typed += text.text;
}

void Take(const WheelInput& wheel) {
    Now().step.events.emplace_back(wheel);
}

void ReleaseKeys() {
    // Adds to the releases already taken in this step instead of replacing them.
    Now().step.keysUp |= Now().keysHeld;
    Now().keysHeld.reset();
}

void Take(const FocusInput& focus) {
    if (!focus.focused) {
        // Their releases will go to another window.
        ReleaseKeys();
        // Goes over a copy, because Take erases each cancelled touch from the map. These calls
        // bypass the queue, so even a touch that began in this step is cancelled at once.
        for (const auto& [id, position] : std::map(Now().touches)) {
            Take(TouchInput{id, Phase::Cancelled, position});
        }
    }
    Now().step.events.emplace_back(focus);
}

}  // namespace

bool Input::KeyDown(Key key) {
    return Now().step.keysDown[Index(key)];
}

bool Input::KeyHeld(Key key) {
    return Now().keysHeld[Index(key)];
}

bool Input::KeyUp(Key key) {
    return Now().step.keysUp[Index(key)];
}

const std::string& Input::TypedText() {
    return Now().step.typed;
}

bool Input::PointerDown() {
    return Now().step.pointerDown;
}

bool Input::PointerHeld() {
    return Now().pointerId.has_value();
}

bool Input::PointerUp() {
    return Now().step.pointerUp;
}

Vector2 Input::PointerPosition() {
    return Now().pointerPosition;
}

void Input::Send(InputEvent event) {
    Now().queue.push_back(std::move(event));
}

int Input::NewTouchId() {
    return --Now().lastMadeUpId;
}

void Input::BeginStep() {
    Now().step = {};
    while (!Now().queue.empty() && !MustWait(Now().queue.front())) {
        std::visit([](const auto& event) { Take(event); }, Now().queue.front());
        Now().queue.pop_front();
    }
}

const std::vector<InputEvent>& Input::Events() {
    return Now().step.events;
}

void Input::SetTyping(bool typing) {
    Now().typing = typing;
    // Keys held when typing starts are let go here, else they would read as held while the player
    // writes.
    if (typing) ReleaseKeys();
}

bool Input::IsTyping() {
    return Now().typing;
}

}  // namespace platform
