#pragma once

#include <string>
#include <string_view>

#include "text/display_order.h"

namespace zarvo {

// Parts the names in the stored list of players, so no name may contain it.
inline constexpr char kNameSeparator = ';';

inline bool IsEnglishLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The first character decides.
inline bool IsEnglishName(std::string_view typed) {
    return !typed.empty() && IsEnglishLetter(typed.front());
}

// Joined and in display order, with its Latin letters and digits kept as typed wherever they stand:
// "1Reza", " Reza" and "Dr. Ali" in Persian letters all read as they were typed.
inline std::string ShownName(std::string_view typed) {
    return ShapeForDisplay(typed);
}

}  // namespace zarvo
