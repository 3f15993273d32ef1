#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/value.h"

namespace platform {

// The content folder of the running game. Each file is parsed once.
class Content final {
public:
    static void SetFolders(std::string contentFolder, std::string bakedArtFolder);
    static const std::string& Folder();
    static const std::string& BakedArtFolder();

    // FOLDER/NAME.yaml, where folder is "scenes", "templates", "records" or "animations".
    static bool Has(std::string_view folder, std::string_view name);
    static const Value& Load(std::string_view folder, std::string_view name);

    // Like Load, but a missing file is blamed on the place where its name is written.
    static const Value& Load(std::string_view folder, const Value& name);
    static void Require(std::string_view folder, const Value& name);

    // The names of all files in such a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);

    // Supplies a file from memory, for tests and tools.
    static void Provide(std::string_view folder, std::string_view name, const std::string& yaml);
};

}  // namespace platform
