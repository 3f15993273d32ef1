#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The stored settings: ints, floats and strings by key. A read gives `fallback` when the key is absent or
// holds another type or no finite number. All writes of one step reach the disk together, at its end.
class Settings final {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();

    // For the app and its tools. Until a file is opened, the settings live in memory alone. `mayWrite` is
    // asked before every save, which waits while it says no.
    static std::string FileIn(const std::string& dataFolder);
    static void Open(const std::string& dataFolder, std::function<bool()> mayWrite = {});
    static void Commit();
    // Whether changes are waiting on a commit that failed, and are kept in memory alone until one succeeds.
    static bool IsFailingToSave();

    // Lets a tool learn which keys the game reads, until the game ends.
    enum class Type { Int, Float, String };
    using ReadWatcher = std::function<void(std::string_view key, Type type)>;
    static void WatchReads(ReadWatcher watcher);
};

}  // namespace platform
