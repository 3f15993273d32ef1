/*
 * Compares story names by folding both sides, leaving the stored spelling untouched.
 */
#include "storyscene/events/event_name.h"

#include <algorithm>

#include "shell/helpers/strings.h"

namespace zarvo {

std::string FoldEventName(std::string_view name) {
    return ToLower(Trim(name));
}

const std::string* FindEventName(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, FoldEventName(name), FoldEventName);
    // The pointer leads into the caller's vector and holds only until that changes.
    return found == names.end() ? nullptr : &*found;
}

}  // namespace zarvo
