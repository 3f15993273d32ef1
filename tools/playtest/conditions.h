#pragma once

#include <string_view>

#include "script.h"

namespace playtest {

class Player;

// Whether a condition such as `shown StartButton` or `not stored Coins > 10` holds now.
bool Holds(const Player& player, const Words& condition);

// Whether the shown text holds the wanted one. A number in it is found only whole, in Latin or Persian
// digits, with or without its thousands separators, and with '.' or '/' for its decimal point: "600" is in
// "۶۰۰ متر", but "0" is not in "600", nor "480" in "2,480", nor "900" in "900/5".
bool ShowsWithin(std::string_view shown, std::string_view wanted);

// What there is to see of the thing that the condition asks about, for the report of a failure.
std::string DescribeSubject(const Words& condition);

}  // namespace playtest
