#pragma once

namespace platform {

namespace detail {
void AtGameEnd(void (*reset)());
void ResetPerGameState();
}  // namespace detail

// The one T of the running game, made on first use and destroyed when the game ends. Static state lives
// here, so that a game can be started again in the same process. (A static Ref needs none: it empties
// itself.)
template <class T>
T& PerGame() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::AtGameEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace platform
