#pragma once

#include <cmath>

#include "platform/core/node.h"

namespace zarvo {

// Figures are drawn facing right, and mirrored to face left.
inline void Face(platform::Node& figure, bool right) {
    const platform::Vector2 scale = figure.LocalScale();
    figure.SetLocalScale({right ? std::abs(scale.x) : -std::abs(scale.x), scale.y});
}

}  // namespace zarvo
