#pragma once

#include <string>
#include <string_view>

#include "text/persian_char.h"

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

inline std::string ShownName(std::string_view typed) {
    return IsEnglishName(typed) ? std::string(typed) : PersianChar::PersianDisplayText(typed);
}

}  // namespace zarvo
