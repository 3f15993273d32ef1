#pragma once

#include "script.h"

namespace playtest {

class Player;

// Whether a condition such as `shown StartButton` or `not stored Coins > 10` holds now.
bool Holds(const Player& player, const Words& condition);

// What there is to see of the thing that the condition asks about, for the report of a failure.
std::string DescribeSubject(const Words& condition);

}  // namespace playtest
