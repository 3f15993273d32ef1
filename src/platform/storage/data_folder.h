#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Files in the user's data folder, named by relative paths such as "Posters/race.png" (a leading slash is
// ignored). A name that could lead out of the folder names no file: it can't be read, written or removed.
class DataFolder final {
public:
    static bool Exists(std::string_view name);
    static std::optional<std::string> Read(std::string_view name);
    // Makes missing folders and writes the file whole or not at all. A failure is logged.
    static bool Write(std::string_view name, std::string_view bytes);
    static bool Remove(std::string_view name);

    // Where the file is, or would be.
    static std::optional<std::filesystem::path> PathOf(std::string_view name);

    // For the app. Until a folder is opened there are no files. While `mayWrite` says no, nothing is
    // written or removed.
    static void Open(const std::filesystem::path& folder, std::function<bool()> mayWrite = {});
    // Empty when no folder is open.
    static const std::filesystem::path& Path();
};

}  // namespace platform
