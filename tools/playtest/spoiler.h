#pragma once

#include <cstddef>

namespace playtest {

class Player;

// Stores absurd values, of any type, under about one in `oneIn` of the keys that the game has read so far.
void SpoilSettings(Player& player, std::size_t oneIn);

}  // namespace playtest
