#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/node.h"

// What is on screen. A path is a node's name, after the names of any of its ancestors: "Pause/CloseButton".
namespace playtest {

std::vector<platform::Node*> FindShown(const std::string& path);

// Where to touch the first such node that can be touched.
std::optional<platform::Vector2> TapPoint(const std::string& path);
std::string WhyNotTappable(const std::string& path);

struct TapTarget {
    std::string path;
    platform::Vector2 point;
};

std::vector<TapTarget> AllTapTargets();

// The shown texts on and under such nodes, in display order, a line each.
std::string TextsUnder(const std::string& path);

// The controls and texts on screen; or with a path, every shown node under it.
void PrintTree(std::ostream& out, const std::string& path);

}  // namespace playtest
