/*
 * Parses YAML into a tree of immutable values that know their file and line, and reads typed
 * contents out of them. ValueBuilder copies the parser's tree node by node into shared Data, which
 * the accessors reach through Contents. The With methods and MergedWith make new values and leave
 * the old ones alone. Faults in kind or form end in Fail, which puts the place in front of the
 * message.
 */
#include "platform/content/value.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/log.h"

namespace platform {

// The kind decides which of text, items and entries is filled; the others stay empty. The With
// methods fill this struct by position, so the order of its members matters.
struct Value::Data {
    enum class Kind { Null, Text, List, Map };

    Kind kind = Kind::Null;
    std::shared_ptr<const std::string> file = {};
    int line = 0;
    std::string text = {};
    std::vector<Value> items = {};
    std::vector<Entry> entries = {};
};

// Turns the parser's tree into ours.
class ValueBuilder final {
public:
    explicit ValueBuilder(const std::string& fileName) : file(std::make_shared<std::string>(fileName)) {}

    Value Build(const YAML::Node& node) const {
        using Kind = Value::Data::Kind;
        // The parser counts lines from 0, messages from 1. A node that is none of the kinds below
        // keeps this line and stays Null.
        Value::Data data{.file = file, .line = node.Mark().line + 1};
        if (node.IsScalar()) {
            data.kind = Kind::Text;
            data.text = node.Scalar();
        } else if (node.IsSequence()) {
            data.kind = Kind::List;
            for (const YAML::Node& item : node) data.items.push_back(Build(item));
        } else if (node.IsMap()) {
            data.kind = Kind::Map;
            for (const auto& pair : node) AddEntry(data.entries, {Build(pair.first), Build(pair.second)});
        }
        return Value(std::move(data));
    }

private:
    // Keys are compared by text, so 1 and '1' in quotes clash. The error points at the later of
    // the two.
    static void AddEntry(std::vector<Value::Entry>& entries, Value::Entry entry) {
        for (const Value::Entry& earlier : entries) {
            if (earlier.key.Text() == entry.key.Text())
                entry.key.Fail("'" + entry.key.Text() + "' is given twice");
        }
        entries.push_back(std::move(entry));
    }

    std::shared_ptr<const std::string> file;
};

namespace {

template <class Number>
Number ParseNumber(const Value& value, std::string_view expected) {
    std::string_view text = value.Text();
    // std::from_chars does not accept a leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: '12px' stops at the p and fails, as does '1.5' read as an
    // int. Empty and out-of-range texts give an error code, and the finite check turns away 'inf'
    // and 'nan', which from_chars accepts for a float.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        value.Fail(Format("'{}' is not {}", value.Text(), expected));
    }
    return number;
}

}  // namespace

Value::Value(Data contents) : data(std::make_shared<Data>(std::move(contents))) {}

Value Value::Parse(const std::string& yaml, const std::string& fileName) {
    try {
        return ValueBuilder(fileName).Build(YAML::Load(yaml));
    } catch (const YAML::Exception& error) {
        throw ContentError(Format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

const Value::Data& Value::Contents() const {
    static const Data kNothing;
    return data ? *data : kNothing;
}

bool Value::IsNull() const {
    return Contents().kind == Data::Kind::Null;
}

bool Value::IsText() const {
    return Contents().kind == Data::Kind::Text;
}

bool Value::IsList() const {
    return Contents().kind == Data::Kind::List;
}

bool Value::IsMap() const {
    return Contents().kind == Data::Kind::Map;
}

const std::string& Value::Text() const {
    if (!IsText() && !IsNull()) Fail("expected a single value (quote a text that has braces or a colon)");
    return Contents().text;
}

const std::vector<Value>& Value::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return Contents().items;
}

const std::vector<Value::Entry>& Value::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected names with values");
    return Contents().entries;
}

bool Value::Bool() const {
    if (Text() != "true" && Text() != "false") Fail("'" + Text() + "' is not true or false");
    return Text() == "true";
}

int Value::Int() const {
    return ParseNumber<int>(*this, "a whole number");
}

float Value::Float() const {
    return ParseNumber<float>(*this, "a number");
}

std::vector<Value> Value::OneOrMany() const {
    // Null gives an empty list, not a list holding one null.
    return IsList() || IsNull() ? Items() : std::vector{*this};
}

const Value* Value::Find(std::string_view key) const {
    for (const Entry& entry : Entries()) {
        // Reads the raw text, because Text would fail on a key that is itself a list or map.
        if (entry.key.Contents().text == key) return &entry.value;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    // A shared null, so lookups can be chained: value['a']['b'] is null when 'a' is missing.
    static const Value kMissing;
    const Value* found = Find(key);
    return found ? *found : kMissing;
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key.Text()) == keys.end()) {
            entry.key.Fail("unknown field '" + entry.key.Text() + "'");
        }
    }
}

Value Value::WithText(std::string text) const {
    return Value({Data::Kind::Text, Contents().file, Contents().line, std::move(text)});
}

Value Value::WithItems(std::vector<Value> items) const {
    return Value({Data::Kind::List, Contents().file, Contents().line, {}, std::move(items)});
}

Value Value::WithEntries(std::vector<Entry> entries) const {
    return Value({Data::Kind::Map, Contents().file, Contents().line, {}, {}, std::move(entries)});
}

Value Value::MergedWith(const Value& other) const {
    // Returns before this value's own kind is checked, so even a text or list can be merged with
    // nothing.
    if (other.Entries().empty()) return *this;
    std::vector<Entry> merged = Entries();
    // {a: 1, b: 2} merged with {b: 3, c: 4} gives {a: 1, b: 3, c: 4}. The key is replaced along
    // with the value, so later errors point to where the winning entry was written.
    for (const Entry& entry : other.Entries()) {
        const auto same =
            std::ranges::find(merged, entry.key.Text(), [](const Entry& e) { return e.key.Text(); });
        (same == merged.end() ? merged.emplace_back() : *same) = entry;
    }
    return other.WithEntries(std::move(merged));
}

void Value::Fail(std::string_view problem) const {
    // A value without a file reports its place as 'content:0'.
    const Data& place = Contents();
    throw ContentError(Format("{}:{}: {}", place.file ? *place.file : "content", place.line, problem));
}

}  // namespace platform
