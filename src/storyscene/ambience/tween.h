#pragma once

#include "platform/core/math.h"
#include "platform/core/time.h"

namespace zarvo {

// A value that moves evenly from one number to another over some seconds.
class Tween final {
public:
    void Start(float fromValue, float toValue, float seconds) {
        from = fromValue;
        to = toValue;
        duration = seconds;
        elapsed = 0;
        isRunning = true;
    }

    bool IsRunning() const { return isRunning; }

    // Moves on by one step and gives the new value.
    float Advance() {
        elapsed += platform::Time::Delta();
        isRunning = elapsed < duration;
        return isRunning ? platform::Lerp(from, to, elapsed / duration) : to;
    }

private:
    float from = 0;
    float to = 0;
    float duration = 0;
    float elapsed = 0;
    bool isRunning = false;
};

}  // namespace zarvo
