#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/core/component.h"

namespace platform {

// A kind of component as content names it.
struct ComponentType {
    std::unique_ptr<Component> (*make)();  // null for an abstract base, which callbacks can still name
    bool (*matches)(const Component&);

    static const ComponentType* Find(std::string_view name);
    static bool Register(std::string_view name, ComponentType type);

    // For a tool that is built without the game: unknown components, and calls to them, are left out.
    static void LeaveOutUnknown() { leavesOutUnknown = true; }
    static inline bool leavesOutUnknown = false;

    template <class T>
    static ComponentType Of() {
        ComponentType type{nullptr, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
        if constexpr (std::is_default_constructible_v<T>) {
            type.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        return type;
    }
};

}  // namespace platform

// Lets content use a component by its class name. Goes in the component's source file, in its namespace.
#define REGISTER_COMPONENT(Type)                             \
    [[maybe_unused]] static const bool kIsRegistered##Type = \
        ::platform::ComponentType::Register(#Type, ::platform::ComponentType::Of<Type>())
