#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// The form in which story event names are compared and announced: trimmed, in lower case.
std::string FoldEventName(std::string_view name);

// The first of the names that folds to the same as this one; null when there is none.
const std::string* FindEventName(const std::vector<std::string>& names, std::string_view name);

}  // namespace zarvo
