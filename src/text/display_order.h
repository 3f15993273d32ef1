#pragma once

#include <string>
#include <string_view>

namespace zarvo {

// Shapes a typed text for a label, line by line. Unlike PersianChar it keeps placeholders ({0}, *brosis*),
// whole numbers and Latin words in order, and mirrors brackets. Content's DisplayText fields pass through it.
std::string ShapeForDisplay(std::string_view typed);

}  // namespace zarvo
