// Measures the real game on the real content, without a display, at 1280x720, and prints one table.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>

#include "game.h"
#include "measurements.h"
#include "timing.h"

namespace benchmarks {
namespace {

struct Measurement {
    const char* name;
    void (*measure)(Table&);
};

// They run in this order, whatever the order of the words. Memory stands before the rides because
// it reads the peak of the whole process; the start may precede it, as its game runs in another
// process.
constexpr Measurement kMeasurements[] = {
    {"start", MeasureStartUp},   {"memory", MeasureMemory}, {"ride", MeasureRideMemory},
    {"streets", MeasureStreets}, {"far", MeasureLongRide},  {"store", MeasureStore},
    {"story", MeasureStory},     {"crowd", MeasureCrowd},   {"bare", MeasureBareLoop}};

std::string Usage() {
    std::string usage = "usage: benchmarks [--cpu-time]";
    for (const Measurement& measurement : kMeasurements) usage += std::string(" [") + measurement.name + "]";
    return usage;
}

void Run(std::set<std::string> words) {
    if (words.contains(kStartOnly)) {
        const Game game;
        // Leaves without running destructors, so the parent that times the start does not time the
        // game's closing too.
        std::_Exit(0);
    }
    if (words.contains(kRideOnly)) {
        RideThroughTheCities();
        std::_Exit(0);
    }
    // Erasing the flag both tests for it and keeps it from the check below. Given alone, it leaves
    // no words, and everything is measured.
    if (words.erase("--cpu-time")) waitingClock = CLOCK_PROCESS_CPUTIME_ID;
    for (const std::string& word : words) {
        // All words are checked before the first measurement, so a misspelt one costs no waiting.
        if (!std::ranges::count(kMeasurements, word, &Measurement::name)) throw std::runtime_error(Usage());
    }
    Table table;
    for (const auto& [name, measure] : kMeasurements) {
        if (words.empty() || words.contains(name)) measure(table);
    }
    table.Print(std::cout);
}

}  // namespace
}  // namespace benchmarks

int main(int count, char** arguments) {
    try {
        benchmarks::Run({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
