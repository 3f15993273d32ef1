#pragma once

#include <string>
#include <string_view>

namespace zarvo {

// The stored settings of the current player: every key gets that player's prefix.
class PlayerData final {
public:
    // Takes the name as typed; Username() is the prefix folded from it.
    static void SetUsername(std::string_view username);
    static const std::string& Username();
    static std::string GetKey(std::string_view key);

    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    // The same for a player who need not be the current one.
    static void SetInt(std::string_view username, std::string_view key, int value);
    static float GetFloat(std::string_view username, std::string_view key, float defaultValue);
    static void SetFloat(std::string_view username, std::string_view key, float value);
};

}  // namespace zarvo
