/*
 * Words what is left of a goal: ToGoText picks the template for the goal's type and fills it with
 * the amount, which AmountLeft puts in the fitting unit. Formats::Instance must be set before the
 * first call, as it is dereferenced at once.
 */
#include "storyrun/line/to_go_text.h"

#include "platform/core/log.h"
#include "shell/helpers/formats.h"

namespace zarvo {
namespace {

using platform::Format;

constexpr int kMetersPerKilometer = 1000;
constexpr int kRoughMeters = 100;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

std::string DistanceLeft(const Formats& words, int meters) {
    if (meters > kMetersPerKilometer) {
        // Rounds to the nearest tenth of a kilometre: 1260 metres give (1260 + 50) / 100 = 13,
        // shown as 1/3.
        const int tenths = (meters + kRoughMeters / 2) / kRoughMeters;
        return Format("{} {}/{}", words.kilometerString.Shaped(), tenths / 10, tenths % 10);
    }
    if (meters <= kRoughMeters) return Format("{} {}", words.meterString.Shaped(), meters);
    // Cuts down to whole hundreds, so 780 metres read as about 700. Exactly 1000 also ends here.
    return Format("{} {} {}", words.meterString.Shaped(), meters / kRoughMeters * kRoughMeters,
                  words.aboutString.Shaped());
}

std::string TimeLeft(const Formats& words, int seconds) {
    if (seconds >= kSecondsPerHour) {
        // 3725 seconds give 1 hour and 2 minutes; the last 5 seconds are dropped.
        return Format("{3} {2} {4} {1} {0}", seconds / kSecondsPerHour, words.hour.Shaped(),
                      seconds % kSecondsPerHour / kSecondsPerMinute, words.minute.Shaped(),
                      words.andWord.Shaped());
    }
    // Exactly 60 still reads as 60 seconds, while 119 reads as 1 minute.
    if (seconds > kSecondsPerMinute)
        return Format("{1} {0}", seconds / kSecondsPerMinute, words.minute.Shaped());
    return Format("{1} {0}", seconds, words.second.Shaped());
}

std::string AmountLeft(const Formats& words, StoryPartType type, int left) {
    switch (type) {
        case StoryPartType::Distance: return DistanceLeft(words, left);
        case StoryPartType::PlayForTime: return TimeLeft(words, left);
        case StoryPartType::HaveItem: return {};
        default: return std::to_string(left);
    }
}

}  // namespace

std::string ToGoText(StoryPartType type, int left) {
    const Formats& words = *Formats::Instance;
    // The type's number is the index, so the templates must stand in the order of StoryPartType.
    return Format(words.storyToGoTemplates.at(static_cast<size_t>(type)), AmountLeft(words, type, left));
}

}  // namespace zarvo
