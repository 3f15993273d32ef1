#pragma once

#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

namespace benchmarks {

// On a busy machine, processor time of all threads together says more than the clock on the wall.
inline clockid_t waitingClock = CLOCK_MONOTONIC;

inline double Milliseconds(clockid_t clock = waitingClock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// How many milliseconds the player waits for the work.
double WaitFor(const auto& work, clockid_t clock = waitingClock) {
    const double start = Milliseconds(clock);
    work();
    return Milliseconds(clock) - start;
}

// How many milliseconds this thread spends on the work.
double CostOf(const auto& work) {
    return WaitFor(work, CLOCK_THREAD_CPUTIME_ID);
}

// Readings of one figure.
class Samples final {
public:
    void Add(double value) { values.insert(std::ranges::upper_bound(values, value), value); }

    double Mean() const {
        return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
    }
    double Median() const { return values.at(values.size() / 2); }
    double Most() const { return values.at(values.size() - 1); }

private:
    std::vector<double> values;  // rising
};

}  // namespace benchmarks
