#pragma once

#include "table.h"

// Each adds its rows to the table.
namespace benchmarks {

// With this argument alone, the program only starts the game and ends at its first menu.
inline constexpr const char* kStartOnly = "--start-only";

void MeasureStartUp(Table& table);
// It reads the peak of the whole process, so nothing greedier may have run before it.
void MeasureMemory(Table& table);
void MeasureStreets(Table& table);
void MeasureLongRide(Table& table);
void MeasureStore(Table& table);
void MeasureStory(Table& table);
void MeasureCrowd(Table& table);
void MeasureBareLoop(Table& table);

}  // namespace benchmarks
