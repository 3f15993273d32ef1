#pragma once

#include <filesystem>

namespace platform {

// A claim on a folder that one process at a time can hold, so that two copies of the game never write the
// same saves. The system drops it when the process ends in any way, so a game that was killed leaves none.
class FolderLock final {
public:
    // Makes the folder if need be. Another process that holds it, or a folder where no claim can be laid,
    // leaves the lock unheld.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool IsHeld() const { return descriptor >= 0; }
    // As opposed to a folder that takes no claim at all, such as one that can't be written.
    bool IsHeldElsewhere() const { return isHeldElsewhere; }

private:
    int descriptor = -1;
    bool isHeldElsewhere = false;
};

}  // namespace platform
