/*
 * Reads, writes and removes files by name under one folder per running game. Each of these first
 * turns the name into a path through PathOf, which refuses it while no folder is open. Writing and
 * removing also ask the callback that was given to Open.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/core/log.h"
#include "platform/core/per_game.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct OpenFolder {
    fs::path path;
    std::function<bool()> mayWrite;
};

bool MayWrite() {
    const auto& mayWrite = PerGame<OpenFolder>().mayWrite;
    return !mayWrite || mayWrite();
}

bool IsForbidden(char character) {
    // Without the cast, bytes from 0x80 up, as in UTF-8 names, would be negative where char is
    // signed and count as control characters.
    return static_cast<unsigned char>(character) < ' ' || character == '\\';
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the loop goes on with the rest. A call that
        // a signal interrupted is repeated.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    // The bytes must be on the disk before Replace renames the draft, or a power cut could leave
    // the new name without its contents.
    return fsync(descriptor) == 0;
}

// Writes a draft beside the file and renames it, which the system does in one move.
std::error_code Replace(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return error;

    std::string draft = (file.parent_path() / ".draft-XXXXXX").string();
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return {errno, std::generic_category()};
    if (!WriteAll(descriptor, bytes)) error = {errno, std::generic_category()};
    // The error was taken from errno before this call, which may change it.
    close(descriptor);
    if (!error) fs::rename(draft, file, error);
    if (error) unlink(draft.c_str());
    return error;
}

}  // namespace

bool DataFolder::Exists(std::string_view name) {
    const auto file = PathOf(name);
    std::error_code ignored;
    return file && fs::is_regular_file(*file, ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
    const auto file = PathOf(name);
    if (!file) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(*file, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream stream(*file, std::ios::binary);
    // A file that has shrunk since it was measured falls short here and counts as unreadable.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
    const auto file = PathOf(name);
    std::error_code error = file ? std::error_code() : std::make_error_code(std::errc::invalid_argument);
    if (!error && !MayWrite()) error = std::make_error_code(std::errc::permission_denied);
    if (!error) error = Replace(*file, bytes);
    if (error) Log("The file {} could not be written: {}", name, error.message());
    return !error;
}

bool DataFolder::Remove(std::string_view name) {
    std::error_code ignored;
    // Exists holds for regular files only, so a folder is not removed.
    return Exists(name) && MayWrite() && fs::remove(*PathOf(name), ignored);
}

std::optional<fs::path> DataFolder::PathOf(std::string_view name) {
    if (Path().empty() || std::ranges::any_of(name, IsForbidden)) return std::nullopt;
    // Joining an absolute path would replace the folder, so the root is dropped first: "/a/b.png"
    // becomes "a/b.png".
    const fs::path relative = fs::path(name).relative_path();
    const bool wanders =
        std::ranges::any_of(relative, [](const fs::path& part) { return part == ".." || part == "."; });
    if (wanders || !relative.has_filename()) return std::nullopt;
    return Path() / relative;
}

void DataFolder::Open(const fs::path& folder, std::function<bool()> mayWrite) {
    PerGame<OpenFolder>() = {folder, std::move(mayWrite)};
}

const fs::path& DataFolder::Path() {
    return PerGame<OpenFolder>().path;
}

}  // namespace platform
