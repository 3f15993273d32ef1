#pragma once

#include <cstdint>

#include "platform/core/per_game.h"

namespace platform {

// The game's clock, in seconds. It advances in fixed steps, whatever the display does.
class Time final {
public:
    static constexpr float kStepSeconds = 1.0f / 60;

    // The length of this step in game time; 0 during a pause.
    static float Delta() { return Clock().delta; }
    static float Now() { return static_cast<float>(Clock().now); }
    static float UnscaledDelta() { return kStepSeconds; }
    static float UnscaledNow() { return static_cast<float>(Clock().steps) * kStepSeconds; }
    static std::int64_t StepCount() { return Clock().steps; }

    // A new scale counts from the next step.
    static float Scale() { return Clock().scale; }
    static void SetScale(float scale) { Clock().scale = scale; }

private:
    friend class World;
    friend class Deadline;

    struct State {
        double now = 0;
        float delta = 0;
        float scale = 1;
        std::int64_t steps = 0;
    };

    static State& Clock() { return PerGame<State>(); }
    static void Advance();
};

// A moment of game time to wait for. It never falls in the step that set it.
class Deadline final {
public:
    explicit Deadline(float seconds);

    bool HasPassed() const;
    bool operator<(const Deadline& other) const { return due < other.due; }

private:
    double due;
    std::int64_t step;
};

// The local date.
class Calendar final {
public:
    // 1 on the first of January.
    static int DayOfYear();

    // Fixes the date until the game ends.
    static void SetDayOfYear(int day);
};

}  // namespace platform
