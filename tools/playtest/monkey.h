#pragma once

namespace playtest {

class Player;

// Plays like the worst of players: with several fingers and the keys at once, and without waiting for any
// window or curtain. It lets go of everything at the end.
void Monkey(Player& player, double seconds);

}  // namespace playtest
