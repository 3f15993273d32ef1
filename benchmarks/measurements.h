#pragma once

#include "table.h"

// Each adds its rows to the table.
namespace benchmarks {

// With this argument alone, the program only starts the game and ends at its first menu.
inline constexpr const char* kStartOnly = "--start-only";
// With this one alone, it rides through the cities, prints its peak of memory in kilobytes, and ends.
inline constexpr const char* kRideOnly = "--ride-only";
void RideThroughTheCities();

void MeasureStartUp(Table& table);
// It reads the peak of the whole process, so nothing greedier may have run before it.
void MeasureMemory(Table& table);
// In another process, for a peak of its own.
void MeasureRideMemory(Table& table);
void MeasureStreets(Table& table);
void MeasureLongRide(Table& table);
void MeasureStore(Table& table);
void MeasureStory(Table& table);
void MeasureCrowd(Table& table);
void MeasureBareLoop(Table& table);

}  // namespace benchmarks
