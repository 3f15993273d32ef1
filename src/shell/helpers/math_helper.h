#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace platform {
class Camera;
}

namespace zarvo {

enum class NemoEaseMode { Linear, CubicIn, CubicOut, CubicInOut };

// Small number, angle, text and name helpers.
namespace MathHelper {

inline constexpr float kPixelsPerUnit = 100;

float ToRadians(float degrees);
float ToDegrees(float radians);

// The direction from p2 to p1, from -180 to 180.
float GetDegrees(platform::Vector3 p1, platform::Vector3 p2);

float GetEaseFlow(float flow, NemoEaseMode ease);

inline bool IsInRange(float value, float rangeMin, float rangeMax) {
    return rangeMin <= value && value <= rangeMax;
}

// How far along the range the value lies, from 0 to 1.
float GetValueInRange(float value, float min, float max);

// Halves go to the even pixel.
float RoundToNearestPixel(float position);

// Where the point is seen on a canvas of that size, from the canvas's middle. Without a camera, through the
// main one.
platform::Vector2 WorldPointToScreenPoint(platform::Vector3 worldPoint, platform::Vector2 canvasSize,
                                          const platform::Camera* camera = nullptr);

// 1234567 gives "1,234,567".
std::string GetStringWithComma(int n);

std::string GetTimeString(int totalSeconds);
std::string GetLongTimeString(int totalSeconds);

// Breaks each paragraph of a text in display order into at most two lines, its beginning first.
// Every line ends in a line break.
std::string BreakIntoLines(std::string_view text, int lineLength, int* linesCount = nullptr);

// Folds each UTF-16 unit to a capital letter. Stored keys begin with this, so it must never change.
std::string ConvertUnicodeNameToAsciiName(std::string_view unicodeName);

}  // namespace MathHelper
}  // namespace zarvo
