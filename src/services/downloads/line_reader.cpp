/*
 * Walks through a text by shortening a view of it from the front. The caller's text must therefore
 * outlive the reader, while the lines handed out are copies.
 */
#include "services/downloads/line_reader.h"

#include "shell/helpers/strings.h"

namespace zarvo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineReader::LineReader(std::string_view text) : rest(text) {
    if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
}

bool LineReader::OnlyBlanksRemain() const {
    return Trim(rest).empty();
}

std::string LineReader::Line() {
    const std::string line(rest.substr(0, rest.find_first_of("\r\n")));
    rest.remove_prefix(line.size());
    // Taking one of each, in this order, makes "\r\n" a single line end, while "\n\n" still gives
    // an empty line between.
    if (rest.starts_with('\r')) rest.remove_prefix(1);
    if (rest.starts_with('\n')) rest.remove_prefix(1);
    return line;
}

std::optional<int> LineReader::Number() {
    const std::string line = Line();
    std::string_view digits = Trim(line);
    // The plus sign is dropped before parsing, but "+-5" keeps its own, so it is not passed on as
    // -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    return ParseNumber<int>(digits);
}

std::optional<std::string> LineReader::ButtonText() {
    if (OnlyBlanksRemain()) return std::nullopt;
    std::string text = Line();
    if (text.starts_with('*')) return std::nullopt;
    Line();
    return text;
}

}  // namespace zarvo
