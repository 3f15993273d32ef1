/*
 * Small value types for plane geometry and colour, with the blending and rounding helpers that go
 * with them. Positions carry a depth in z, which a Transform shifts but does not turn or scale.
 * Transforms chain by multiplication, and Inverse leads back from the outer space to the inner
 * one. The Lerp overloads share Clamp01, so they do not run past their ends.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Vector2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }

    bool operator==(const Vector2&) const = default;
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies x with x and y with y; this is not a dot product.
    Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    Vector2& operator-=(Vector2 other) { return *this = *this - other; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vector2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }

    bool operator==(const Vector3&) const = default;
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    Vector3& operator-=(Vector3 other) { return *this = *this - other; }
};

// Channels from 0 to 1, not premultiplied. White unless set.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float Left() const { return x; }
    float Right() const { return x + width; }
    float Bottom() const { return y; }
    float Top() const { return y + height; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    bool Contains(Vector2 point) const {
        // All four edges count as inside, so a point on the border between two adjoining
        // rectangles is in both.
        return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Top();
    }

    bool Overlaps(const Rect& other) const {
        // Touching is enough: a rectangle from x = 0 to 10 overlaps one that starts at 10, if
        // their heights meet too.
        return other.x <= Right() && other.Right() >= x && other.y <= Top() && other.Top() >= y;
    }

    bool operator==(const Rect&) const = default;
};

// A placement in the plane (turned, scaled and moved) together with a depth.
struct Transform {
    // The axes are where the unit vectors (1, 0) and (0, 1) end up, so their lengths hold the
    // scale.
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector3 origin;

    Vector2 ApplyToDirection(Vector2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vector2 Apply(Vector2 point) const { return ApplyToDirection(point) + origin.XY(); }
    // Negative when the placement is mirrored, and zero when it is flattened to a line or a point.
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    Vector3 Apply(Vector3 point) const {
        const Vector2 placed = Apply(point.XY());
        return {placed.x, placed.y, origin.z + point.z};
    }

    // `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        // The inner axes are directions and must not pick up this origin; the inner origin is a
        // point and must.
        return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
    }

    // A transform that is scaled to nothing has no inverse; then only its move is undone.
    Transform Inverse() const {
        Transform inverse;
        if (const float determinant = Determinant(); determinant != 0) {
            inverse.xAxis = Vector2{yAxis.y, -xAxis.y} / determinant;
            inverse.yAxis = Vector2{-yAxis.x, xAxis.x} / determinant;
        }
        // inverse.origin is still zero while the right side is worked out, so Apply only turns and
        // scales here. For a scale of 2 and origin (4, 6, 1), the axes become 0.5 long and the
        // origin (-2, -3, -1).
        inverse.origin = -inverse.Apply(origin);
        return inverse;
    }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The fraction is clamped to 0..1.
inline float Lerp(float from, float to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

inline Vector2 Lerp(Vector2 from, Vector2 to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

inline Vector3 Lerp(Vector3 from, Vector3 to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

inline Color Lerp(Color from, Color to, float fraction) {
    // The channels blend separately: halfway from opaque red to transparent black is (0.5, 0, 0,
    // 0.5), a darker red and not only a fainter one.
    return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
            Lerp(from.a, to.a, fraction)};
}

// Lands on the target instead of overshooting: from 9 to 10 with a step of 3 gives 10. maxStep
// must not be negative, as std::clamp needs its lower bound first.
inline float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    // lrint follows the current rounding mode, which by default takes 2.5 to 2 and 3.5 to 4.
    return static_cast<int>(std::lrint(value));
}

}  // namespace platform
