#pragma once

#include <string>
#include <string_view>

namespace zarvo {

// Joins Persian letters and puts them into display order, for labels that draw one glyph after another.
class PersianChar final {
public:
    enum class Shape { Isolated, Final, Initial, Medial };

    // The joined text from right to left; only runs of number-like characters keep their order, and paired
    // marks are mirrored so that they still open towards the words they hold.
    static std::string PersianDisplayText(std::string_view text);

    // The joined text, still in reading order.
    static std::u16string Reshape(std::u16string_view text);
    // The same for a text that is given, and stays, in display order.
    static std::u16string ReshapeReversed(std::u16string_view text);
    // Like Reshape, and writes the Arabic comma as ",".
    static std::u16string ReshapeWithLatinComma(std::u16string_view text);

    // The join flags and class of a character; 0 outside the Arabic block.
    static char16_t GetCase(char16_t character);
    static char16_t GetShape(char16_t character, Shape shape);
    static bool IsNumber(char16_t character);
    // The other of a pair of brackets or quote marks, which faces the other way; any other character itself.
    static char16_t Mirrored(char16_t character);
};

}  // namespace zarvo
