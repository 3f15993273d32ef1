#pragma once

#include <map>
#include <string>

#include "platform/content/schema.h"
#include "platform/core/per_game.h"

namespace platform {

// A shared, read-only file of content/records, written in content as its name. Empty unless set.
template <class T>
class Record final {
public:
    Record() = default;

    // Reads the record, unless the running game has already.
    explicit Record(const std::string& name) {
        const auto [place, isNew] = PerGame<Loaded>().records.try_emplace(name);
        entry = &*place;
        if (isNew) Read(Content::Load("records", name), place->second);
    }

    static Record FromContent(const Value& name) {
        if (name.Text().empty()) return {};
        Content::Require("records", name);
        return Record(name.Text());
    }

    explicit operator bool() const { return entry != nullptr; }
    const std::string& Name() const { return Entry().first; }
    const T& operator*() const { return Entry().second; }
    const T* operator->() const { return &Entry().second; }
    bool operator==(const Record&) const = default;

private:
    struct Loaded {
        std::map<std::string, T> records;
    };

    const std::pair<const std::string, T>& Entry() const {
        if (!entry) throw std::logic_error("used an empty Record<" + TypeName(typeid(T)) + ">");
        return *entry;
    }

    const std::pair<const std::string, T>* entry = nullptr;
};

}  // namespace platform
