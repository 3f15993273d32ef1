/*
 * Keeps the bridge in per-game state: Install replaces and destroys an earlier one, and Current
 * throws while there is none.
 */
#include "platform/device/java_bridge.h"

#include "platform/core/per_game.h"

namespace platform {

JavaBridge& JavaBridge::Current() {
    const auto& installed = PerGame<std::unique_ptr<JavaBridge>>();
    if (!installed) throw JavaError("This device has no Java bridge");
    return *installed;
}

void JavaBridge::Install(std::unique_ptr<JavaBridge> bridge) {
    PerGame<std::unique_ptr<JavaBridge>>() = std::move(bridge);
}

}  // namespace platform
