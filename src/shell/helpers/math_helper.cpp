/*
 * Stateless helpers for angles, easing, screen positions and the texts of numbers and times. They
 * keep nothing between calls, so their order does not matter.
 */
#include "shell/helpers/math_helper.h"

#include "platform/core/log.h"
#include "platform/core/unicode.h"
#include "platform/render/camera.h"

namespace zarvo::MathHelper {
namespace {

constexpr int kMinuteSeconds = 60;
constexpr int kHourSeconds = 3600;
constexpr int kDaySeconds = 86400;

std::u16string_view Trimmed(std::u16string_view text) {
    constexpr std::u16string_view kBlanks = u" \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks alone is answered separately, because substr would throw for a start at npos.
    return first == text.npos ? u"" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

float ToRadians(float degrees) {
    return degrees * platform::kRadiansPerDegree;
}

float ToDegrees(float radians) {
    return radians / platform::kRadiansPerDegree;
}

float GetDegrees(platform::Vector3 p1, platform::Vector3 p2) {
    // The direction from p2 to p1, from -180 to 180 degrees, ignoring z: (1, 1) seen from the
    // origin gives 45.
    return ToDegrees(std::atan2(p1.y - p2.y, p1.x - p2.x));
}

float GetEaseFlow(float flow, NemoEaseMode ease) {
    const auto cube = [](float value) { return value * value * value; };
    switch (ease) {
        case NemoEaseMode::Linear: return flow;
        case NemoEaseMode::CubicIn: return cube(flow);
        case NemoEaseMode::CubicOut: return 1 + cube(flow - 1);
        // The halves meet at 0.5, where both formulas give 0.5, so the movement does not jump.
        case NemoEaseMode::CubicInOut: return flow < 0.5f ? 4 * cube(flow) : 1 + 4 * cube(flow - 1);
    }
    return 0;
}

float GetValueInRange(float value, float min, float max) {
    // The division is reached only strictly between the limits, so equal limits cannot divide by
    // zero.
    return value <= min ? 0 : value >= max ? 1 : (value - min) / (max - min);
}

float RoundToNearestPixel(float position) {
    return std::nearbyint(position * kPixelsPerUnit) / kPixelsPerUnit;
}

platform::Vector2 WorldPointToScreenPoint(platform::Vector3 worldPoint, platform::Vector2 canvasSize,
                                          const platform::Camera* camera) {
    if (!camera) camera = platform::Camera::Main();
    // The viewport's middle becomes the origin: on an 800 by 600 canvas, (0.75, 0.5) gives (200,
    // 0).
    return (camera->WorldToViewport(worldPoint) - platform::Vector2{0.5f, 0.5f}) * canvasSize;
}

std::string GetStringWithComma(int n) {
    std::string text = std::to_string(n);
    // Is 1 for negative numbers, which keeps a comma from following the minus sign: -123456
    // becomes -123,456.
    const int firstDigit = n < 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::string GetTimeString(int totalSeconds) {
    std::string hours;
    if (totalSeconds > kHourSeconds) {
        hours = std::to_string(totalSeconds / kHourSeconds) + ":";
        totalSeconds %= kHourSeconds;
    }
    return platform::Format("{}{}':{}\"", hours, totalSeconds / kMinuteSeconds,
                            totalSeconds % kMinuteSeconds);
}

std::string GetLongTimeString(int totalSeconds) {
    std::string text;
    const auto append = [&](int fromSeconds, int unitSeconds, std::string_view unit) {
        if (totalSeconds < fromSeconds) return;
        text += platform::Format("{}{}{}", text.empty() ? "" : " و ", totalSeconds / unitSeconds, unit);
        totalSeconds %= unitSeconds;
    };
    // Each step leaves its remainder to the next. Days and hours begin one second past the unit,
    // so 3600 reads as 60 minutes; zero gives an empty text.
    append(kDaySeconds + 1, kDaySeconds, "زور");
    append(kHourSeconds + 1, kHourSeconds, " ﺖﻋﺎﺳ");
    append(kMinuteSeconds, kMinuteSeconds, " ﻪﻘﻴﻗﺩ ");
    append(1, 1, "\"");
    return text;
}

std::string BreakIntoLines(std::string_view text, int lineLength, int* linesCount) {
    // Lengths are counted in UTF-16 units, as a Persian letter takes several bytes in UTF-8.
    const std::u16string units = platform::ToUtf16(text);
    std::string lines;
    const auto addLine = [&lines](std::u16string_view line) {
        lines += platform::ToUtf8(Trimmed(line)) + '\n';
    };

    for (size_t start = 0; start < units.size();) {
        const auto paragraph = std::u16string_view(units).substr(start, units.find(u'\n', start) - start);
        start += paragraph.size() + 1;
        if (paragraph.empty()) continue;
        const int excess = static_cast<int>(paragraph.size()) - lineLength;
        // The paragraph's end becomes the upper line, since display order starts reading at the
        // right. With 50 units and a limit of 30, the search for a space starts at 20; a space at
        // 23 puts the last 27 units first. There is one cut at most, and none if no space is
        // found.
        const size_t cut = excess > 0 ? paragraph.find(u' ', excess) : paragraph.npos;
        if (cut != paragraph.npos) addLine(paragraph.substr(cut));
        addLine(paragraph.substr(0, cut));
    }
    if (linesCount) *linesCount = static_cast<int>(std::ranges::count(lines, '\n'));
    return lines;
}

std::string ConvertUnicodeNameToAsciiName(std::string_view unicodeName) {
    constexpr int kLetters = 26;
    std::string folded;
    // Different names can fold to the same letters: "a" (97) and "{" (123) both leave 19 and give
    // "T".
    for (const char16_t unit : platform::ToUtf16(unicodeName))
        folded += static_cast<char>('A' + unit % kLetters);
    return folded;
}

}  // namespace zarvo::MathHelper
