// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_module.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/write_access.h"

namespace zipglow {
namespace {

// Code from a file runs as the player, so only a file no one else could have put there or changed will
// do; while the folder is the player's or root's alone, the file cannot be swapped before it is loaded.
bool isTrustedModule(const std::string& folder, const std::string& path) {
    const uid_t player = ::geteuid();
    if (folder.empty() || folder.front() != '/' || !isFolderPrivateTo(folder, player, true)) {
        return false;
    }
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    const int file = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    const bool trusted =
        ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && isPrivateTo(file, player, true);
    ::close(file);
    return trusted;
}

}  // namespace

std::string soundModuleToLoad(const std::string& programFolder, const std::string& installedFolder) {
    for (const std::string& folder : {programFolder, installedFolder}) {
        const std::string path = folder + "/" + kSoundModuleName;
        if (isTrustedModule(folder, path)) {
            return path;
        }
    }
    return {};
}

}  // namespace zipglow
