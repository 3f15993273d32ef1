#pragma once

#include <vector>

#include "platform/core/per_game.h"
#include "platform/core/ref.h"

namespace platform {

// The components of one type in the running game, in the order they were built.
template <class T>
class Roster final {
public:
    static void Enrol(T* component) {
        auto& members = PerGame<Roster>().members;
        std::erase_if(members, [](const Ref<T>& member) { return !member; });
        members.push_back(component);
    }

    static std::vector<T*> Active() {
        std::vector<T*> active;
        for (const Ref<T>& member : PerGame<Roster>().members) {
            if (member && member->IsActive()) active.push_back(member.Get());
        }
        return active;
    }

private:
    std::vector<Ref<T>> members;
};

}  // namespace platform
