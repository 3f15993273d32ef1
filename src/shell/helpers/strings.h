#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// Without the white space at its ends.
std::string_view Trim(std::string_view text);

// Changes only the letters A to Z.
std::string ToLower(std::string_view text);

// The pieces between the separators, leaving out the empty ones.
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Nothing unless the whole text, but for white space around it, is such a number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace zarvo
