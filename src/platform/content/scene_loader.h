#pragma once

#include <string>

#include "platform/core/callback.h"
#include "platform/core/event.h"
#include "platform/core/node.h"

namespace platform {

// Opens and closes the files of content/scenes. Every request takes effect between steps, in the order made.
class SceneLoader final {
public:
    // Replaces all open scenes; kept-alive nodes stay. Of several in one step only the last is loaded.
    static void Load(const std::string& name);

    // Opens a scene beside the others. `loaded` runs after its OnCreate hooks and before its Start hooks.
    static void LoadAdditive(const std::string& name, Callback<> loaded = {});

    static void Unload(const std::string& name);
    static bool IsLoaded(const std::string& name);
    // How many times the open scenes have been replaced since the game started.
    static int ReplacedCount();

    // Lets the node survive scene loads.
    static void KeepAlive(Node& node);

    // Raised between the end of the old scenes and the building of the one that replaces them, with its name.
    static Event<const std::string&>& OnReplacing();
};

}  // namespace platform
