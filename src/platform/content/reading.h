#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/content/value.h"
#include "platform/core/curve.h"
#include "platform/core/math.h"

namespace platform {

// How the plain field types are written in content.
void ReadPlain(const Value& value, bool& target);
void ReadPlain(const Value& value, int& target);
void ReadPlain(const Value& value, float& target);
void ReadPlain(const Value& value, std::string& target);
void ReadPlain(const Value& value, Vector2& target);  // [x, y], or one number for both
void ReadPlain(const Value& value, Vector3& target);  // [x, y] or [x, y, z]
void ReadPlain(const Value& value, Rect& target);     // [x, y, width, height]
void ReadPlain(const Value& value, Color& target);    // '#rgb', '#rrggbb' or '#rrggbbaa'
void ReadPlain(const Value& value, Curve& target);    // keys as in a clip of length 1, linear by default
void ReadPlain(const Value& value, Spline& target);   // a list of points

// The number of the enumerator that the value names.
int ReadEnumerator(const Value& value, std::span<const std::string_view> names);

struct WrittenKey {
    float time;
    Easing easing;
    Value value;
};

// Keys written as one held value, as a list spread evenly over the length, or as {time [easing]: value}.
std::vector<WrittenKey> ReadKeys(const Value& value, float length, Easing defaultEasing);

}  // namespace platform
