#pragma once

#include "platform/core/math.h"

namespace platform {

// The surface that the game is drawn on. Screen points are pixels from its bottom-left corner, y up.
class Screen final {
public:
    static Vector2 Size();
    static void SetSize(Vector2 pixels);
    static float Aspect() { return Size().x / Size().y; }
    static Rect Area() { return {0, 0, Size().x, Size().y}; }
};

}  // namespace platform
