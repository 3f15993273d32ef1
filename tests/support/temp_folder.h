/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// A new, empty folder that goes with the object.
class TempFolder final {
public:
    TempFolder() : path((std::filesystem::temp_directory_path() / "zarvo-test-XXXXXX").string()) {
        // mkdtemp replaces the X's in place, so path then holds the real name.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing from a destructor.
        std::filesystem::remove_all(path, ignored);
    }

    const std::string& Path() const { return path; }

private:
    std::string path;
};
