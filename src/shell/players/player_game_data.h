#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarvo::DataTools {

// A second store of the current player: a place in the story, a list of event names and named flags.
class PlayerGameData final {
public:
    // Forgets the flags that were set for the player before.
    static void LoadPlayer(std::string_view playerName);
    static const std::string& PlayerName();

    static int CurrentEpisode();
    static int CurrentCheckPoint();
    static void SetCurrentEpisode(int value);
    static void SetCurrentCheckPoint(int value);

    // Load reads the events and Save writes them.
    static std::vector<std::string>& Events();
    static void Load();
    static void Save();

    // A flag that is set here hides the stored one, and is not stored itself.
    static bool GetBool(const std::string& name);
    static void SetBool(const std::string& name, bool value);

    static void ResetCacthes();
};

}  // namespace zarvo::DataTools
