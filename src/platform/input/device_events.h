#pragma once

union SDL_Event;

namespace platform {

class Window;

// Sends what the mouse, the fingers and the keyboard did to Input. False when the player closed the window.
bool PollDeviceEvents(const Window& window);

// Sends one event of the window's to Input, as touches, keys, text, wheel turns and focus; ignores the rest.
void TranslateDeviceEvent(const Window& window, const SDL_Event& event);

}  // namespace platform
