#pragma once

#include <string>
#include <string_view>

namespace platform {

// Strings are UTF-8; the game's lengths count UTF-16 units. Broken sequences become U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

inline int Utf16Length(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

}  // namespace platform
