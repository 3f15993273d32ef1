#pragma once

#include <string>

namespace playtest {

class Player;

// Leads a figure that follows drags to a node of the street, and round whatever is in its way.
void Lead(Player& player, const std::string& figure, const std::string& goal);

}  // namespace playtest
