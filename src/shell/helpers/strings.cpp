/*
 * Scans text for the first match or separator, cuts there and goes on behind it, byte by byte and
 * without regard to locale.
 */
#include "shell/helpers/strings.h"

namespace zarvo {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // The result is a view into the caller's text, so it must not outlive it.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const std::string_view piece = text.substr(start, text.find(separator, start) - start);
        if (!piece.empty()) pieces.emplace_back(piece);
        start += piece.size() + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace zarvo
