#pragma once

namespace platform {

class Window;

// Sends what the mouse, the fingers and the keyboard did to Input. False when the player closed the window.
bool PollDeviceEvents(const Window& window);

}  // namespace platform
