#pragma once

namespace platform {

// Begins a step: takes in the queued input, hands touches and the wheel to the controls under them, and
// pauses or resumes the world when the focus goes or comes.
void DispatchInput();

}  // namespace platform
