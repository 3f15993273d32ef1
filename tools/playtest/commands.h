#pragma once

#include "script.h"

namespace playtest {

class Player;

// Carries out the statements in order. A Failure that comes out names the script's line.
void Run(Player& player, const Script& script);

}  // namespace playtest
