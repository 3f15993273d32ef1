/*
 * Evaluate finds the two keys around a time and shapes the fraction between them with Ease, while
 * PointAt blends four neighbouring points. Ease and PointAt clamp their input, yet the back and
 * elastic shapes still give results outside 0..1.
 */
#include "platform/core/curve.h"

namespace platform {
namespace {

float InBack(float t) {
    // Makes the curve dip below zero before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158),
    // about -0.088.
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas of shrinking height.
float OutBounce(float t) {
    const auto arc = [x = t * 2.75f](float centre, float floor) {
        return (x - centre) * (x - centre) + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float OutElastic(float t) {
    // At t = 1 the formula would still be off by about 0.0005, so the end is returned exactly.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 1200 * kRadiansPerDegree);
}

}  // namespace

float Ease(Easing easing, float fraction) {
    const float t = Clamp01(fraction);
    switch (easing) {
        case Easing::linear: return t;
        case Easing::step: return t >= 1 ? 1 : 0;
        case Easing::in: return t * t;
        case Easing::out: return t * (2 - t);
        case Easing::inOut: return t * t * (3 - 2 * t);
        case Easing::inBack: return InBack(t);
        case Easing::outBack: return 1 - InBack(1 - t);
        case Easing::outBounce: return OutBounce(t);
        case Easing::outElastic: return OutElastic(t);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Here time lies between the first and last key, so a second key exists and the loop stops at
    // the last one at the latest. Keys at equal times are stepped over, which keeps the divisor
    // below positive.
    const Key* to = &keys[1];
    while (to->time <= time) ++to;
    const Key& from = to[-1];
    return from.value +
           (to->value - from.value) * Ease(to->easing, (time - from.time) / (to->time - from.time));
}

Vector3 Spline::PointAt(float fraction) const {
    if (points.empty()) return {};
    const int last = static_cast<int>(points.size()) - 1;
    // With four points, 0.5 gives along = 1.5, so segment 1 at t = 0.5. A fraction of 1 gives the
    // last point with t = 0; `point` repeats the end points where a neighbour is absent.
    const float along = Clamp01(fraction) * static_cast<float>(last);
    const int segment = static_cast<int>(along);
    const float t = along - static_cast<float>(segment);
    const auto point = [&](int offset) { return points[std::clamp(segment + offset, 0, last)]; };

    // Catmull-Rom: each point's tangent runs from the point before it to the one after.
    const Vector3 a = point(-1), b = point(0), c = point(1), d = point(2);
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

}  // namespace platform
