#pragma once

namespace playtest {

class Player;

// Finds its way to the main menu from wherever the game is, by touch alone. Fails when there is none, or when
// time does not run as usual there.
void GoHome(Player& player);

}  // namespace playtest
