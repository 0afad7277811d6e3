// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_module.h"

#include <windows.h>

#include "files/wide_path.h"
#include "files/write_access_windows.h"

namespace zipglow {
namespace {

// Code from a file runs as the player, so only a file no one else could have put there or changed will
// do: the folder and the file belong to the player (or to the machine's administrators) and no other
// account may change them, so the file cannot be swapped before it is loaded either.
bool isTrustedModule(const std::string& folder, const std::string& path) {
    if (folder.empty() || !isFolderPrivateToPlayer(folder, true)) {
        return false;
    }
    // A link or junction is opened as itself, and refused.
    const HANDLE file =
        ::CreateFileW(widePath(path).c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool trusted =
        ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &information) &&
        (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
        isPrivateToPlayer(file, true);
    ::CloseHandle(file);
    return trusted;
}

}  // namespace

std::string soundModuleToLoad(const std::string& programFolder, const std::string& installedFolder) {
    for (const std::string& folder : {programFolder, installedFolder}) {
        const std::string path = folder + "\\" + kSoundModuleName;
        if (isTrustedModule(folder, path)) {
            return path;
        }
    }
    return {};
}

}  // namespace zipglow
