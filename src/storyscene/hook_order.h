#pragma once

namespace zarvo {

// Priorities within the walk-around scene. What the others register with comes first; then the story's
// replay, so that every trigger's start check finds the registry rebuilt.
inline constexpr int kStoryServicePriority = -20;
inline constexpr int kStoryReplayPriority = -10;

}  // namespace zarvo
