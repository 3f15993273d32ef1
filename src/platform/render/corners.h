/*
 * Turns a rectangle into four placed corners, finds the upright box round such corners, and clips
 * one rectangle by another.
 */
#pragma once

#include <array>

#include "platform/core/math.h"

namespace platform {

// A quadrilateral, anticlockwise from what was its bottom-left corner.
using Corners = std::array<Vector2, 4>;

// Points of a picture count from 0 to 1, from its bottom-left corner.
inline constexpr Corners kWholePicture{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

// Adds the scaled axes to the first corner, so a turned or skewed placement still gives a
// parallelogram.
inline Corners CornersOf(const Rect& area, const Transform& placement = {}) {
    const Vector2 first = placement.Apply(Vector2{area.x, area.y});
    const Vector2 across = placement.xAxis * area.width, up = placement.yAxis * area.height;
    return {first, first + across, first + across + up, first + up};
}

// Starts from a corner, not zero, so the box need not reach the origin.
inline Rect BoundsOf(const Corners& corners) {
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Rectangles that lie apart give a size of zero, never a negative one: spans 0 to 2 and 5 to 6
// give 5 with width 0.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    return {left, bottom, std::max(0.f, std::min(a.Right(), b.Right()) - left),
            std::max(0.f, std::min(a.Top(), b.Top()) - bottom)};
}

}  // namespace platform
