#pragma once

namespace playtest {

class Player;

// Rides on for so many metres as a careful player would: it heeds only what is on screen, and acts only by
// swipes and buttons. It stops early when a script takes the rider over, and fails when he crashes.
void Ride(Player& player, float metres);

}  // namespace playtest
