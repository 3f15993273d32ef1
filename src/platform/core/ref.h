#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <source_location>
#include <string>
#include <typeinfo>

namespace platform {

// Says whether one particular Object still exists: its slot, and which tenant of that slot it was.
class Lifetime final {
public:
    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    static inline std::uint32_t* generations = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// Anything that a Ref can point at, or that can own a subscription or a callback.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Lifetime GetLifetime() const { return lifetime; }

private:
    Lifetime lifetime;
};

// The name of a type as it is written in code, without its namespace.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef(const std::source_location& use);

// A handle that reads as empty once its target is gone. T may be incomplete where the handle is only held.
template <class T>
class Ref final {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ref(U* object)
        : target(object), lifetime(object ? object->GetLifetime() : Lifetime{}) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return lifetime.IsAlive(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!lifetime.IsAlive()) ThrowEmptyRef(std::source_location::current());
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

}  // namespace platform
