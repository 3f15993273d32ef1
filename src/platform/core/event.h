#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/callback.h"

namespace platform {

// A multicast event. A subscription ends with its owner; one made while the event is being raised
// first hears the next raising.
template <class... Args>
class Event final {
public:
    template <class Owner, class Function>
    void Subscribe(Owner* owner, Function function) {
        Subscribe(Callback<Args...>(owner, std::move(function)));
    }

    void Subscribe(Callback<Args...> callback) {
        auto updated = std::make_shared<Listeners>();
        if (listeners) {
            for (const auto& listener : *listeners) {
                if (*listener) updated->push_back(listener);
            }
        }
        updated->push_back(std::make_shared<Callback<Args...>>(std::move(callback)));
        listeners = std::move(updated);
    }

    // Ends all of the owner's subscriptions to this event.
    void Unsubscribe(const Object* owner) {
        if (!listeners) return;
        for (const auto& listener : *listeners) {
            if (listener->IsOwnedBy(owner)) *listener = nullptr;
        }
    }

    bool HasListeners() const {
        return listeners && std::ranges::any_of(*listeners, [](const auto& each) { return bool(*each); });
    }

    void Raise(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const auto& listener : *snapshot) (*listener)(args...);
    }

private:
    using Listeners = std::vector<std::shared_ptr<Callback<Args...>>>;

    std::shared_ptr<const Listeners> listeners;
};

}  // namespace platform
