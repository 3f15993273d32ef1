#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

enum class Easing { linear, step, in, out, inOut, inBack, outBack, outBounce, outElastic };

// Maps a fraction of the time, 0..1, to a fraction of the way.
float Ease(Easing easing, float fraction);

// A value that changes through keys, and is held before the first and after the last.
class Curve final {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Easing easing = Easing::linear;  // on the way into this key
    };

    // The straight line from (0, 0) to (1, 1).
    Curve() : keys{{0, 0}, {1, 1}} {}

    // At least one key, in rising time.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

// A smooth path through its points.
class Spline final {
public:
    Spline() = default;
    explicit Spline(std::vector<Vector3> points) : points(std::move(points)) {}

    // 0 is the first point and 1 the last; the others are spread evenly between.
    Vector3 PointAt(float fraction) const;

private:
    std::vector<Vector3> points;
};

}  // namespace platform
