/*
 * Converts between UTF-8 and UTF-16, replacing malformed input first so that the unchecked
 * converters only meet valid text.
 */
#include "platform/core/unicode.h"

#include <utf8.h>

#include <iterator>

namespace platform {

std::u16string ToUtf16(std::string_view text) {
    std::string valid;
    // The blank makes a sequence that is cut off at the very end an ordinary broken one.
    const std::string padded = std::string(text) + ' ';
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    std::u16string units;
    // Stops before the added blank, which is the last byte of valid, so an empty text gives no
    // units.
    utf8::unchecked::utf8to16(valid.begin(), valid.end() - 1, std::back_inserter(units));
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    const auto isLead = [](char32_t unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isTrail = [](char32_t unit) { return (unit & 0xFC00) == 0xDC00; };
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (isLead(character) && i + 1 < text.size() && isTrail(text[i + 1])) {
            // D83D DE00 gives 0x10000 + (0xF400 | 0x200) = 0x1F600; ++i uses up the trail unit.
            character = 0x10000 + ((character & 0x3FF) << 10 | (text[++i] & 0x3FF));
        } else if (isLead(character) || isTrail(character)) {
            character = 0xFFFD;
        }
        utf8::unchecked::append(character, std::back_inserter(bytes));
    }
    return bytes;
}

}  // namespace platform
