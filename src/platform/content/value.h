#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A fault in a content file. The message begins with the file and line.
class ContentError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A piece of a content file that remembers where it was written. Immutable, and cheap to copy.
class Value final {
public:
    struct Entry;

    // A value that is missing or left empty.
    Value() = default;

    static Value Parse(const std::string& yaml, const std::string& fileName);

    bool IsNull() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    // These fail on a value of another kind; null counts as an empty text, list or map.
    const std::string& Text() const;
    const std::vector<Value>& Items() const;
    const std::vector<Entry>& Entries() const;
    bool Bool() const;
    int Int() const;
    float Float() const;

    // The items of a list, or else the value alone.
    std::vector<Value> OneOrMany() const;

    // Null when the map has no such key.
    const Value* Find(std::string_view key) const;
    const Value& operator[](std::string_view key) const;

    // Fails on the first key that is not among the given ones.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // Other contents, counted as written at the same place.
    Value WithText(std::string text) const;
    Value WithItems(std::vector<Value> items) const;
    Value WithEntries(std::vector<Entry> entries) const;

    // This map with the other's entries added, replacing those of the same key.
    Value MergedWith(const Value& other) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Data;
    friend class ValueBuilder;

    explicit Value(Data contents);
    const Data& Contents() const;

    std::shared_ptr<const Data> data;
};

struct Value::Entry {
    Value key;
    Value value;
};

}  // namespace platform
