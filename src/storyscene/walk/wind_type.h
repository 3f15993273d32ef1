#pragma once

namespace zarvo {

// The way that the wind blows in the walk-around scene.
enum class WindType { None, Right, Left };

}  // namespace zarvo
