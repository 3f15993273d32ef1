/*
 * Composes times and distances from words supplied through the schema. Each unit stands before its
 * number in the string, because the texts are in display order and are read from the right.
 */
#include "shell/helpers/formats.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"

namespace zarvo {

REGISTER_COMPONENT(Formats);

void Formats::Describe(platform::Schema& schema) {
    schema.Field("coinsFormat", coinsFormat);
    schema.Field("morgagesRemainedFormat", morgagesRemainedFormat);
    schema.Field("hour", hour);
    schema.Field("minute", minute);
    schema.Field("second", second);
    schema.Field("and", andWord);
    // The member has a longer name because "and" is a reserved word in C++.
    schema.Field("storyToGoTemplates", storyToGoTemplates);
    schema.Field("aboutString", aboutString);
    schema.Field("meterString", meterString);
    schema.Field("kilometerString", kilometerString);
}

std::string Formats::GetTimeString(float totalSeconds) const {
    std::string text;
    const auto append = [&](int amount, const platform::DisplayText& unit) {
        if (amount <= 0) return;
        if (!text.empty()) text += " " + andWord.Shaped() + " ";
        text += unit.Shaped() + " " + std::to_string(amount);
    };
    // Seconds come first, so that the text reads hours, minutes, seconds from the right.
    const int seconds = static_cast<int>(totalSeconds);
    // 3725 seconds give 5, 2 and 1 here, appended in that order. Parts that are zero are left out
    // together with their joining word.
    append(seconds % 60, second);
    append(seconds / 60 % 60, minute);
    append(seconds / 3600, hour);
    return text;
}

std::string Formats::GetDistanceString(float meters) const {
    constexpr float kKilometerMeters = 1000;
    // Exactly 1000 still counts as metres; 1500 becomes 1.5 kilometres, written "1/5" with the
    // slash as decimal mark.
    const bool isShort = meters <= kKilometerMeters;
    std::string amount = platform::Format("{:.1f}", isShort ? meters : meters / kKilometerMeters);
    std::ranges::replace(amount, '.', '/');
    return (isShort ? meterString : kilometerString).Shaped() + " " + amount;
}

}  // namespace zarvo
