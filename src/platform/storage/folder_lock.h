#pragma once

#include <filesystem>

namespace platform {

// A claim on a folder that one process at a time can hold, so that two copies of the game never write the
// same saves. The system drops it when the process ends in any way, so a game that was killed leaves none.
class FolderLock final {
public:
    // Makes the folder if need be. When another process holds it, or no claim can be laid there, this one
    // holds nothing.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // As opposed to a folder that takes no claim at all, such as one that can't be written.
    bool IsHeldElsewhere() const { return isHeldElsewhere; }

private:
    int descriptor = -1;
    bool isHeldElsewhere = false;
};

}  // namespace platform
