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

    bool IsHeld() const { return descriptor >= 0; }
    // As opposed to a folder that takes no claim at all, such as one that can't be written.
    bool IsHeldElsewhere() const { return isHeldElsewhere; }

    // Lays the claim now if none could be laid before, for a folder that has since become writable. Once
    // another process is found holding it, this one never holds it.
    bool TryToHold();

private:
    // Tries to take the claim, and says why it could not only when `isTold`.
    void Lay(bool isTold);

    std::filesystem::path file;
    int descriptor = -1;
    bool isHeldElsewhere = false;
};

}  // namespace platform
