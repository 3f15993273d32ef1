/*
 * Collects reset functions and runs them at the end of the game, newest first.
 */
#include "platform/core/per_game.h"

#include <vector>

namespace platform::detail {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void AtGameEnd(void (*reset)()) {
    Resets().push_back(reset);
}

void ResetPerGameState() {
    while (!Resets().empty()) {
        const auto reset = Resets().back();
        // Removed before the call, so resets registered meanwhile also run.
        Resets().pop_back();
        reset();
    }
}

}  // namespace platform::detail
