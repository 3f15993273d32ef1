/*
 * Converts parsed content into the plain types that fields are made of. Each `ReadPlain` overload
 * checks the written form and reports a mismatch on the value itself. Curves go through
 * `ReadKeys`, which also serves other callers with keys of any value type.
 */
#include "platform/content/reading.h"

#include <charconv>

#include "platform/core/enum_names.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// Checks the count up front, so that callers can index up to `least` without looking.
const std::vector<Value>& Numbers(const Value& value, size_t least, size_t most, std::string_view form) {
    if (!value.IsList() || value.Items().size() < least || value.Items().size() > most) {
        value.Fail(Format("expected {}", form));
    }
    return value.Items();
}

// A key is a time, optionally followed by an easing: `0.5 linear` gives time 0.5 and that easing,
// while `0.5` alone keeps the one passed in.
WrittenKey ReadTimedKey(const Value::Entry& entry, Easing easing) {
    const std::string& text = entry.key.Text();
    const size_t space = text.find(' ');
    if (space != std::string::npos) {
        easing = static_cast<Easing>(
            ReadEnumerator(entry.key.WithText(text.substr(space + 1)), kEnumNames<Easing>));
    }
    return {entry.key.WithText(text.substr(0, space)).Float(), easing, entry.value};
}

}  // namespace

void ReadPlain(const Value& value, bool& target) {
    target = value.Bool();
}

void ReadPlain(const Value& value, int& target) {
    target = value.Int();
}

void ReadPlain(const Value& value, float& target) {
    target = value.Float();
}

void ReadPlain(const Value& value, std::string& target) {
    target = value.Text();
}

void ReadPlain(const Value& value, Vector2& target) {
    if (value.IsText()) {
        // A single number stands for both axes: `2` becomes (2, 2).
        target = {value.Float(), value.Float()};
        return;
    }
    const auto& numbers = Numbers(value, 2, 2, "[x, y]");
    target = {numbers[0].Float(), numbers[1].Float()};
}

void ReadPlain(const Value& value, Vector3& target) {
    const auto& numbers = Numbers(value, 2, 3, "[x, y] or [x, y, z]");
    target = {numbers[0].Float(), numbers[1].Float(), numbers.size() > 2 ? numbers[2].Float() : 0};
}

void ReadPlain(const Value& value, Rect& target) {
    const auto& numbers = Numbers(value, 4, 4, "[x, y, width, height]");
    target = {numbers[0].Float(), numbers[1].Float(), numbers[2].Float(), numbers[3].Float()};
}

void ReadPlain(const Value& value, Color& target) {
    std::string text = value.Text();
    // Short colours have each digit doubled, and opacity defaults to full: `#abc` becomes
    // `#aabbcc` and then `#aabbccff`.
    if (text.size() == 4) text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
    if (text.size() == 7) text += "ff";
    std::uint32_t rgba = 0;
    // `from_chars` stops at the first character that isn't a hex digit, so only a parse that
    // reaches the end counts.
    if (text.size() != 9 || text[0] != '#' ||
        std::from_chars(text.data() + 1, text.data() + 9, rgba, 16).ptr != text.data() + 9) {
        value.Fail("'" + value.Text() + "' is not a colour such as '#d6453d' (with the quotes)");
    }
    // Red sits in the top byte and alpha in the lowest. For `#d6453d`, red is 0xd6, or 214 / 255,
    // about 0.84.
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    target = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadPlain(const Value& value, Curve& target) {
    std::vector<Curve::Key> keys;
    // A list without times is spread over 0 to 1; times written in a map are taken as they are.
    for (const WrittenKey& key : ReadKeys(value, 1, Easing::linear)) {
        keys.push_back({key.time, key.value.Float(), key.easing});
    }
    target = Curve(std::move(keys));
}

void ReadPlain(const Value& value, Spline& target) {
    std::vector<Vector3> points;
    for (const Value& point : value.Items()) ReadPlain(point, points.emplace_back());
    target = Spline(std::move(points));
}

// The result is the position in `names`, so these must be in the enumerator's order. An empty name
// marks a number that content can't choose, and it is left out of the message.
int ReadEnumerator(const Value& value, std::span<const std::string_view> names) {
    std::string choices;
    for (size_t number = 0; number < names.size(); ++number) {
        if (names[number].empty()) continue;
        if (names[number] == value.Text()) return static_cast<int>(number);
        choices += Format(" {}", names[number]);
    }
    value.Fail(Format("'{}' is not one of:{}", value.Text(), choices));
}

std::vector<WrittenKey> ReadKeys(const Value& value, float length, Easing defaultEasing) {
    std::vector<WrittenKey> keys;
    if (value.IsMap()) {
        for (const Value::Entry& entry : value.Entries()) keys.push_back(ReadTimedKey(entry, defaultEasing));
        // The map may be written in any order. Keys with equal times stay in the order they were
        // written.
        std::ranges::stable_sort(keys, {}, &WrittenKey::time);
    } else {
        const std::vector<Value> values = value.OneOrMany();
        // Spreads the values evenly from 0 to `length`: three values over a length of 2 get the
        // times 0, 1 and 2. A single value sits at 0, which also avoids dividing by zero.
        const float spacing = values.size() > 1 ? length / static_cast<float>(values.size() - 1) : 0;
        for (const Value& item : values) {
            keys.push_back({spacing * static_cast<float>(keys.size()), defaultEasing, item});
        }
    }
    // Callers can therefore rely on a first key.
    if (keys.empty()) value.Fail("expected at least one key");
    return keys;
}

}  // namespace platform
