#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/ref.h"

namespace platform {

// A stored call that dies with its owner. Calling an empty or orphaned one does nothing.
//   Callback<bool> answer{this, [this](bool yes) { ... }};    Callback<> done{this, &Shop::Close};
template <class... Args>
class Callback final {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    // A free or static function has nothing to outlive.
    Callback(void (*function)(Args...)) : call(function) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : hasOwner(true), ownerLifetime(owner->GetLifetime()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            call = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        } else {
            call = std::move(function);
        }
    }

    explicit operator bool() const { return call && (!hasOwner || ownerLifetime.IsAlive()); }
    bool IsOwnedBy(const Object* owner) const { return hasOwner && ownerLifetime == owner->GetLifetime(); }

    void operator()(Args... args) const {
        if (!*this) return;
        // A completion often stores its successor in the very field that is being called.
        const auto running = call;
        running(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> call;
    bool hasOwner = false;
    Lifetime ownerLifetime;
};

}  // namespace platform
