#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/component_types.h"
#include "platform/content/content.h"
#include "platform/content/reading.h"
#include "platform/content/scope.h"
#include "platform/content/value.h"
#include "platform/core/enum_names.h"

namespace platform {

template <class T>
void Read(const Value& written, T& target, const Scope& scope = {});

// What a component or record tells its Describe: the fields that content may set and the actions it may call.
//
// A field may be of a type in reading.h; an enum class, by name; a Ref to a node or component, by path; a
// struct with a Describe of its own; a type with `static T FromContent(const Value&[, const Scope&])`; or a
// vector, array, optional or map of these. Any value may be written as {record: NAME}.
class Schema final {
public:
    template <class T>
    void Field(std::string_view name, T& target) {
        if (const Value* value = Claim(name)) Read(*value, target, scope);
    }

    // The action takes nothing, or one argument of a plain or enum type: [this](int slot) { Pick(slot); }
    template <class Function>
    void Action(std::string_view name, Function function) {
        if (name == wantedAction) action = Bind(function, &Function::operator());
    }

    // Sets the described object's fields, and fails on one that it does not have.
    template <class Described>
    static void Fill(Described& described, const Value& fields, const Scope& scope,
                     const std::type_info& reportedType = typeid(Described)) {
        Schema schema(fields, scope);
        described.Describe(schema);
        schema.RejectUnclaimed(reportedType);
    }

    static Callback<> BindAction(Component& target, std::string_view name, const Value& argument,
                                 const Value& call);

private:
    Schema(Value fields, const Scope& scope) : fields(std::move(fields)), scope(scope) {}

    const Value* Claim(std::string_view name);
    void RejectUnclaimed(const std::type_info& type) const;
    void ExpectArgument(bool isExpected) const;

    template <class Function, class Result>
    std::function<void()> Bind(Function function, Result (Function::*)() const) const {
        ExpectArgument(false);
        return function;
    }

    template <class Function, class Result, class Argument>
    std::function<void()> Bind(Function function, Result (Function::*)(Argument) const) const {
        ExpectArgument(true);
        std::remove_cvref_t<Argument> value{};
        Read(argument, value, scope);
        return [function, value] { function(value); };
    }

    Value fields;
    Scope scope;
    std::vector<std::string_view> claimed;
    std::string_view wantedAction;
    Value call;
    Value argument;
    std::function<void()> action;
};

namespace detail {

// The record's contents when the value is {record: NAME}, else the value itself.
const Value& FollowRecord(const Value& value);

inline void ReadComposite(const Value& value, Ref<Node>& target, const Scope& scope) {
    target = scope.FindNode(value);
}

template <class T>
void ReadComposite(const Value& value, Ref<T>& target, const Scope& scope) {
    const auto matches = [](const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    };
    target = static_cast<T*>(scope.FindComponent(value, matches, typeid(T)));
}

template <class T>
void ReadComposite(const Value& value, std::vector<T>& target, const Scope& scope) {
    target.clear();
    for (const Value& written : value.Items()) {
        T item{};
        Read(written, item, scope);
        target.push_back(std::move(item));
    }
}

template <class T, size_t kSize>
void ReadComposite(const Value& value, std::array<T, kSize>& target, const Scope& scope) {
    if (value.Items().size() != kSize) value.Fail("expected a list of " + std::to_string(kSize));
    for (size_t i = 0; i < kSize; ++i) Read(value.Items()[i], target[i], scope);
}

template <class T>
void ReadComposite(const Value& value, std::optional<T>& target, const Scope& scope) {
    target.reset();
    if (!value.IsNull()) Read(value, target.emplace(), scope);
}

template <class Key, class T, class Compare>
void ReadComposite(const Value& value, std::map<Key, T, Compare>& target, const Scope& scope) {
    target.clear();
    for (const Value::Entry& entry : value.Entries()) {
        Key key{};
        Read(entry.key, key, scope);
        Read(entry.value, target[key], scope);
    }
}

}  // namespace detail

template <class T>
void Read(const Value& written, T& target, const Scope& scope) {
    const Value& value = detail::FollowRecord(written);
    if constexpr (requires { T::FromContent(value, scope); }) {
        target = T::FromContent(value, scope);
    } else if constexpr (requires { T::FromContent(value); }) {
        target = T::FromContent(value);
    } else if constexpr (requires(Schema & schema) { target.Describe(schema); }) {
        Schema::Fill(target, value, scope);
    } else if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(ReadEnumerator(value, kEnumNames<T>));
    } else if constexpr (requires { ReadPlain(value, target); }) {
        ReadPlain(value, target);
    } else {
        detail::ReadComposite(value, target, scope);
    }
}

}  // namespace platform
