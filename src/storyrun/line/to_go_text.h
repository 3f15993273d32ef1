#pragma once

#include <string>

#include "storyrun/line/story_part.h"

namespace zarvo {

// Says how much of a goal is left, in display order. `left` is in the goal's unit.
std::string ToGoText(StoryPartType type, int left);

}  // namespace zarvo
