/*
 * Finds, parses and keeps the YAML files of the running game. Lookups go to the parsed files first
 * and to the disk second, which is how a file supplied from memory can stand in for one on disk.
 * The folders have to be set before anything is read from disk.
 */
#include "platform/content/content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/per_game.h"

namespace platform {
namespace {

struct Library {
    std::string folder;
    std::string bakedArtFolder;
    // Keyed by the relative file name, such as `scenes/town.yaml`. References to the values
    // survive a rehash, so `Load` can hand them out.
    std::unordered_map<std::string, Value> files;
};

std::string FileName(std::string_view folder, std::string_view name) {
    return Format("{}/{}.yaml", folder, name);
}

}  // namespace

void Content::SetFolders(std::string contentFolder, std::string bakedArtFolder) {
    PerGame<Library>().folder = std::move(contentFolder);
    PerGame<Library>().bakedArtFolder = std::move(bakedArtFolder);
}

const std::string& Content::Folder() {
    return PerGame<Library>().folder;
}

const std::string& Content::BakedArtFolder() {
    return PerGame<Library>().bakedArtFolder;
}

bool Content::Has(std::string_view folder, std::string_view name) {
    const std::string file = FileName(folder, name);
    return PerGame<Library>().files.contains(file) || std::filesystem::exists(Folder() + "/" + file);
}

const Value& Content::Load(std::string_view folder, std::string_view name) {
    auto& files = PerGame<Library>().files;
    const std::string file = FileName(folder, name);
    if (const auto known = files.find(file); known != files.end()) return known->second;

    std::ifstream stream(Folder() + "/" + file);
    if (!stream) throw ContentError(file + ": there is no such file");
    std::ostringstream text;
    text << stream.rdbuf();
    // Stored only once parsing has succeeded; the same name also tells the parser which file it is
    // reading.
    return files[file] = Value::Parse(text.str(), file);
}

const Value& Content::Load(std::string_view folder, const Value& name) {
    // Checks first, so that a missing file is reported at `name` and not by the other `Load`.
    Require(folder, name);
    return Load(folder, name.Text());
}

void Content::Require(std::string_view folder, const Value& name) {
    if (!Has(folder, name.Text())) name.Fail(Format("there is no '{}' in {}", name.Text(), folder));
}

std::vector<std::string> Content::List(std::string_view folder) {
    const std::filesystem::path top = std::filesystem::path(Folder()) / folder;
    std::vector<std::string> names;
    std::error_code missingFolder;
    // With the error code, a folder that doesn't exist gives an empty list instead of an
    // exception. Only the disk is searched, so files from `Provide` aren't listed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top, missingFolder)) {
        if (entry.path().extension() != ".yaml") continue;
        // Names keep their subfolder and lose the extension: `templates/ui/button.yaml` is listed
        // as `ui/button`, which `Load` accepts.
        names.push_back(entry.path().lexically_relative(top).replace_extension().generic_string());
    }
    std::ranges::sort(names);
    return names;
}

void Content::Provide(std::string_view folder, std::string_view name, const std::string& yaml) {
    const std::string file = FileName(folder, name);
    // Replaces the file if it was loaded or provided before.
    PerGame<Library>().files[file] = Value::Parse(yaml, file);
}

}  // namespace platform
