#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/core/log.h"

namespace platform {
namespace {

constexpr const char* kLockFile = ".lock";

}  // namespace

// An advisory lock on a file of the folder. It belongs to the open file, so a second claim from the same
// process is refused too, and closing the file, or the process's end, gives it up.
FolderLock::FolderLock(const std::filesystem::path& folder) : file(folder / kLockFile) {
    Lay(true);
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

bool FolderLock::TryToHold() {
    if (IsHeld() || isHeldElsewhere) return IsHeld();
    Lay(false);
    if (IsHeld()) Log("The data folder is claimed at last");
    if (isHeldElsewhere) Log("Another copy of the game has claimed the data folder in the meantime");
    return IsHeld();
}

void FolderLock::Lay(bool isTold) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const int failure = errno;
    // A lock needs no writing, so a lock file that was left read-only still takes one.
    if (descriptor < 0 && (failure == EACCES || failure == EROFS))
        descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (isTold) Log("The data folder could not be claimed: {}", std::strerror(failure));
        return;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    isHeldElsewhere = errno == EWOULDBLOCK;
    if (!isHeldElsewhere && isTold) Log("The data folder could not be claimed: {}", std::strerror(errno));
    close(std::exchange(descriptor, -1));
}

}  // namespace platform
