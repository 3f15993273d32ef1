#include "platform/core/time.h"

#include <ctime>
#include <optional>

namespace platform {
namespace {

// Sixty steps are a second, although their rounded lengths do not add up to exactly that.
constexpr double kToleranceSeconds = 1e-4;

struct FixedDate {
    std::optional<int> dayOfYear;
};

}  // namespace

void Time::Advance() {
    State& clock = Clock();
    clock.delta = kStepSeconds * clock.scale;
    clock.now += clock.delta;
    ++clock.steps;
}

Deadline::Deadline(float seconds) : due(Time::Clock().now + seconds), step(Time::StepCount()) {}

bool Deadline::HasPassed() const {
    return Time::StepCount() > step && Time::Clock().now + kToleranceSeconds >= due;
}

int Calendar::DayOfYear() {
    if (const auto fixed = PerGame<FixedDate>().dayOfYear) return *fixed;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_yday + 1;
}

void Calendar::SetDayOfYear(int day) {
    PerGame<FixedDate>().dayOfYear = day;
}

}  // namespace platform
