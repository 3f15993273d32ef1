/*
 * Turns typed text with right-to-left letters into the order in which a left-to-right label draws
 * it. Letters first get their joined shapes; then each line is reversed, except that runs such as
 * numbers, Latin words and placeholders keep their order. Text with neither Arabic-script letters
 * nor a *name* is not reordered.
 */
#include "text/display_order.h"

#include <algorithm>

#include "platform/content/display_text.h"
#include "platform/core/unicode.h"
#include "text/persian_char.h"

namespace zarvo {
namespace {

using Line = std::u16string_view;

// Initialised for its side effect: the shaper is registered while the program's statics are set
// up.
[[maybe_unused]] const bool kShapesContent = platform::DisplayText::SetShaper(ShapeForDisplay);

bool IsLatin(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'۰' && c <= u'۹') || (c >= u'٠' && c <= u'٩');
}

bool IsSurrogate(char16_t c) {
    // Matches both halves of a pair, 0xD800 to 0xDFFF; as atoms they keep their order, where a
    // reversed pair would be broken.
    return (c & 0xF800) == 0xD800;
}

bool IsOneOf(Line characters, Line line, size_t at) {
    return at < line.size() && characters.find(line[at]) != Line::npos;
}

// The length of the *name* at that place, or 0.
size_t NamedPlaceholderLength(Line line, size_t at) {
    if (!IsOneOf(u"*", line, at)) return 0;
    const size_t end = std::find_if_not(line.begin() + at + 1, line.end(), IsLatin) - line.begin();
    // *ab* gives 4, while ** gives 0, as a name needs at least one letter.
    return end > at + 1 && IsOneOf(u"*", line, end) ? end + 1 - at : 0;
}

// The length of the letter, digit or placeholder at that place that is read from left to right, or 0.
size_t AtomLength(Line line, size_t at) {
    if (at >= line.size()) return 0;
    if (line[at] == u'{' && line.find(u'}', at) != Line::npos) return line.find(u'}', at) + 1 - at;
    return IsLatin(line[at]) || IsDigit(line[at]) || IsSurrogate(line[at]);
}

// The length of the stretch from there that keeps its order, such as "+1,200", "{0}%" or "Zarvo Games"; or 0.
size_t RunLength(Line line, size_t start) {
    if (const size_t length = NamedPlaceholderLength(line, start)) return length;
    // A sign leads a run only at the start or after a space or opening bracket; in 5-3 it is a
    // separator.
    const bool isSigned = IsOneOf(u"+-#@×", line, start) && (start == 0 || IsOneOf(u" (", line, start - 1));
    size_t end = start;
    for (size_t next = start + isSigned; AtomLength(line, next) > 0;) {
        // end marks the last atom while next looks past separators, so in "1,200." the full stop
        // stays outside the run: end is 5.
        next = end = next + AtomLength(line, next);
        if (IsLatin(line[end - 1]) && IsOneOf(u" ", line, next)) ++next;
        while (IsOneOf(u".,:/-+_@'?=&", line, next)) ++next;
    }
    return end - start + (end > start && IsOneOf(u"%", line, end));
}

std::u16string InDisplayOrder(Line line) {
    std::u16string backwards;
    for (size_t at = 0; at < line.size();) {
        const Line run = line.substr(at, RunLength(line, at));
        if (run.empty()) backwards += PersianChar::Mirrored(line[at++]);
        // The run goes in backwards and the final reversal sets it right: with X and Y
        // right-to-left, "XY 12" is gathered as "XY 21" and comes out as "12 YX".
        backwards.append(run.rbegin(), run.rend());
        at += run.size();
    }
    return {backwards.rbegin(), backwards.rend()};
}

bool ReadsRightToLeft(Line text) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (PersianChar::GetCase(text[at]) != 0 || NamedPlaceholderLength(text, at) > 0) return true;
    }
    return false;
}

}  // namespace

std::string ShapeForDisplay(std::string_view typed) {
    std::u16string text = platform::ToUtf16(typed);
    if (!ReadsRightToLeft(text)) return platform::ToUtf8(text);
    text = PersianChar::Reshape(text);
    for (size_t start = 0; start < text.size();) {
        const size_t length = std::min(text.find(u'\n', start), text.size()) - start;
        // InDisplayOrder() keeps the length, so the line break stays where it was.
        text.replace(start, length, InDisplayOrder(Line(text).substr(start, length)));
        start += length + 1;
    }
    return platform::ToUtf8(text);
}

}  // namespace zarvo
