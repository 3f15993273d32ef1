#pragma once

#include <functional>
#include <string>

namespace playtest {

class Player;

// Rides on for so many metres as a careful player would: it heeds only what is on screen, and acts only by
// swipes and buttons. It stops early when a script takes the rider over, and fails when he crashes.
void Ride(Player& player, float metres);
void RideUntil(Player& player, const std::function<bool()>& hasArrived);

// Holds the brake, as soon as there is room to, until the bike stands.
void PullUp(Player& player);

// Pulls up beside the first such marker at which there is room to.
void StopFor(Player& player, const std::string& marker);

// Rides, but a crash only ends the ride.
void TryRide(Player& player, float metres);

bool HasCrashed();

}  // namespace playtest
