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

// The spaces and half-spaces around a typed name show nothing, and would let two players look alike.
inline std::string_view TrimmedName(std::string_view typed) {
    static constexpr std::string_view kBlanks[] = {" ", "\u200C"};
    const auto dropOneBlank = [&typed] {
        for (const std::string_view blank : kBlanks) {
            if (typed.starts_with(blank)) {
                typed.remove_prefix(blank.size());
                return true;
            }
            if (typed.ends_with(blank)) {
                typed.remove_suffix(blank.size());
                return true;
            }
        }
        return false;
    };
    while (dropOneBlank()) {
    }
    return typed;
}

// Joined and in display order, with its Latin letters and digits kept as typed wherever they stand:
// "1Reza", " Reza" and "Dr. Ali" in Persian letters all read as they were typed.
inline std::string ShownName(std::string_view typed) {
    return ShapeForDisplay(typed);
}

}  // namespace zarvo
