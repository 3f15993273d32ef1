/*
 * Keeps in the settings a count of adverts played and the day it belongs to. CanPlay first clears
 * a count from another day, then compares it with the limit. Asking does not count, so the caller
 * must report each advert through AdPlayed.
 */
#include "services/adverts/ad_timing.h"

#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/storage/settings.h"
#include "shell/windows/common_ui.h"
#include "shell/windows/message_box.h"

namespace zarvo {
namespace {

using platform::Settings;

constexpr std::string_view kLastDayKey = "Ad_AdLastDay";
constexpr std::string_view kAdCountKey = "Ad_AdCount";

}  // namespace

REGISTER_COMPONENT(AdTiming);

void AdTiming::Describe(platform::Schema& schema) {
    schema.Field("LimitCount", LimitCount);
    schema.Field("limitMessage", limitMessage);
    schema.Action("test", [this] { ShowLimitMessage(); });
}

bool AdTiming::CanPlay() {
    Refresh();
    // With a limit of 3, counts 0 to 2 pass and 3 is refused. The default limit of 0 allows none.
    return AdCount() < LimitCount;
}

void AdTiming::AdPlayed() {
    Settings::SetInt(kAdCountKey, AdCount() + 1);
}

void AdTiming::Refresh() {
    const int today = platform::Calendar::DayOfYear();
    // On an unchanged day nothing is written, so repeated calls keep the count.
    if (today == LastDay()) return;
    Settings::SetInt(kLastDayKey, today);
    Settings::SetInt(kAdCountKey, 0);
}

void AdTiming::ShowLimitMessage() const {
    CommonUI::Instance->messageBox->Show(limitMessage.Shaped());
}

int AdTiming::LastDay() const {
    return Settings::GetInt(kLastDayKey);
}

int AdTiming::AdCount() const {
    return Settings::GetInt(kAdCountKey);
}

}  // namespace zarvo
