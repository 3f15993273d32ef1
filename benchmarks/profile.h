#pragma once

#include <functional>

#include "table.h"
#include "timing.h"

namespace platform {
class App;
}

namespace benchmarks {

// In the units of the table's columns; 0 is no budget.
struct Budgets {
    double step = 0;
    double drawList = 0;
    double drawCalls = 0;
    double overdraw = 0;
    double timesBare = 1.5;
    double slowestFrame = 0;  // after the first second
};

// What a stretch of play costs: means of step and draw list, the median frame, and the worst of the rest. The
// slowest frame is the slowest after the first second, which a new scene's first pictures may take.
class Profile final {
public:
    // Painting is slow, so only one step in `stepsPerFrame` is painted. It stops early once `isDone` holds.
    Profile(platform::App& app, int steps, int stepsPerFrame, const std::function<bool()>& isDone = {});

    void Report(Table::Row& row, const Budgets& budgets) const;

private:
    Samples step, drawList, drawCalls, overdraw, frame, laterFrame, bareFrame, nodes;
};

}  // namespace benchmarks
