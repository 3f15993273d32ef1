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

// What shows nothing at either end of a typed name, and would let two players look alike: the spaces of every
// width, the half-space and the zero-width marks, and those that only steer the direction of the text.
inline constexpr std::string_view kBlanksAroundAName[] = {
    " ",      "\u0085", "\u00A0", "\u061C", "\u1680", "\u180E", "\u2000", "\u2001", "\u2002", "\u2003",
    "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u200B", "\u200C", "\u200E",
    "\u200F", "\u2028", "\u2029", "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u202F", "\u205F",
    "\u2060", "\u2066", "\u2067", "\u2068", "\u2069", "\u3000", "\uFEFF"};

inline std::string_view TrimmedName(std::string_view typed) {
    const auto dropOneBlank = [&typed] {
        for (const std::string_view blank : kBlanksAroundAName) {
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
