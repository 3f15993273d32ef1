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
FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / kLockFile;
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Log("The data folder could not be claimed: {}", std::strerror(errno));
        return;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    isHeldElsewhere = errno == EWOULDBLOCK;
    if (!isHeldElsewhere) Log("The data folder could not be claimed: {}", std::strerror(errno));
    close(std::exchange(descriptor, -1));
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace platform
