#pragma once

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>

// File modes hold a player's copy of the game, but not root, as whom tests run on some machines. A test
// process that must be held by them runs as an ordinary user; one that is not root is such a user already.
namespace unprivileged {

struct Account {
    uid_t uid;
    gid_t gid;
};

inline Account Nobody() {
    if (const passwd* entry = getpwnam("nobody")) return {entry->pw_uid, entry->pw_gid};
    return {65534, 65534};
}

// Gives the folder and what is in it to that user, who may then change their modes.
inline bool HandOver(const std::filesystem::path& folder) {
    if (geteuid() != 0) return true;
    const Account nobody = Nobody();
    bool isGiven = chown(folder.c_str(), nobody.uid, nobody.gid) == 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        isGiven = lchown(entry.path().c_str(), nobody.uid, nobody.gid) == 0 && isGiven;
    return isGiven;
}

// For a forked process alone: there is no way back.
inline bool Become() {
    if (geteuid() != 0) return true;
    const Account nobody = Nobody();
    return setgroups(0, nullptr) == 0 && setgid(nobody.gid) == 0 && setuid(nobody.uid) == 0;
}

// As `chmod -R`, for a folder and the files in it.
inline void SetModes(const std::filesystem::path& folder, std::filesystem::perms folderModes,
                     std::filesystem::perms fileModes) {
    std::filesystem::permissions(folder, folderModes);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::permissions(entry.path(), entry.is_directory() ? folderModes : fileModes);
}

}  // namespace unprivileged
