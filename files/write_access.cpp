// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "write_access.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include "user_account.h"

namespace zipglow {
namespace {

// Debian and most distributions give each user a group of their own, and a umask of 002 then makes
// every new folder group-writable: such a group lets in no one but its user.
bool isPrivateGroup(gid_t group, uid_t owner) {
    const std::optional<UserAccount> user = userAccount(owner);
    if (!user || user->group != group) {
        return false;
    }
    std::vector<char> buffer(16384);
    struct group members {};
    struct group* found = nullptr;
    if (::getgrgid_r(group, &members, buffer.data(), buffer.size(), &found) != 0 || !found ||
        user->name != members.gr_name) {
        return false;
    }
    for (char** member = members.gr_mem; *member; ++member) {
        if (user->name != *member) {
            return false;
        }
    }
    return true;
}

// With an access list, the group bits are its mask: a named user or group may hold the write they allow.
bool hasAccessList(int handle) {
    return ::fgetxattr(handle, "system.posix_acl_access", nullptr, 0) >= 0;
}

}  // namespace

bool isPrivateTo(int handle, uid_t player, bool rootToo) {
    struct stat status {};
    if (::fstat(handle, &status) != 0) {
        return false;
    }
    if (status.st_uid != player && !(rootToo && status.st_uid == 0)) {
        return false;
    }
    if ((status.st_mode & S_IWOTH) != 0) {
        return false;
    }
    return (status.st_mode & S_IWGRP) == 0 ||
           (isPrivateGroup(status.st_gid, status.st_uid) && !hasAccessList(handle));
}

bool isFolderPrivateTo(const std::string& path, uid_t player, bool rootToo) {
    // Not O_PATH: reading the access list needs a real handle.
    const int handle = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        return false;
    }
    const bool result = isPrivateTo(handle, player, rootToo);
    ::close(handle);
    return result;
}

}  // namespace zipglow
