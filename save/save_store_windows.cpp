// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save store on Windows. The rules are those of the other systems: the save lives beside the program
// when that folder is the player's alone and takes new files, otherwise in %APPDATA%\ZipGlow; a save is
// replaced whole or not at all; what is not a readable save is kept aside. Paths are UTF-8 and go to the
// wide system calls. What every system does alike is in save_store_common.cpp.

#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "files/wide_path.h"
#include "files/write_access_windows.h"
#include "save/save_files.h"
#include "save/save_store.h"
#include "save/save_store_system.h"

namespace zipglow {
namespace {

using save_system::isAbsolute;
using save_system::kNewSaveMode;

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

}  // namespace

namespace save_system {

bool isAbsolute(const std::string& path) {
    const std::wstring wide = widePath(path);
    return !wide.empty() && std::filesystem::path(wide).is_absolute();
}

std::string missingFolderReason() {
    return windowsErrorText(ERROR_PATH_NOT_FOUND);
}

// MoveFileExW without REPLACE_EXISTING never overwrites an older one.
std::string keepAside(const std::string& path) {
    for (int number = 0; number < 1000; ++number) {
        std::string aside = path + ".unreadable";
        if (number > 0) {
            aside += '.' + std::to_string(number);
        }
        if (::MoveFileExW(widePath(path).c_str(), widePath(aside).c_str(), MOVEFILE_WRITE_THROUGH)) {
            return aside;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) {
            return {};
        }
    }
    return {};
}

}  // namespace save_system

std::string joinProgramPath(const std::string& folder, const std::string& name) {
    const auto nameStart = std::find_if_not(name.begin(), name.end(), isSeparator);
    if (folder.empty()) {
        return std::string(nameStart, name.end());
    }
    const auto folderEnd = std::find_if_not(folder.rbegin(), folder.rend(), isSeparator).base();
    return std::string(folder.begin(), folderEnd) + '\\' + std::string(nameStart, name.end());
}

SaveStore::SaveStore(const std::string& programFolder, const std::string& userFolder,
                     const std::string& installedFolder, SaveFileSystem* files, const std::string& name)
    : name_(name),
      userFolder_(userFolder),
      userSave_(joinProgramPath(userFolder, name)),
      files_(files ? files : &ownFiles_) {
    placeSaves(programFolder, installedFolder);
}

SaveStore::~SaveStore() {
    if (folder_ >= 0) {
        files_->close(folder_);
    }
}

SaveStore SaveStore::forProgram(const std::string& programFolder, const std::string& userFolder,
                                const std::string& name) {
    // The zip is unpacked wherever the player likes; there is no installed copy to tell apart.
    return SaveStore(programFolder, userFolder, {}, nullptr, name);
}

bool SaveStore::isPrivateFolder(const std::string& folder) const {
    return isFolderPrivateToPlayer(folder);
}

// A plain file is a save; a folder, a link or junction (a reparse point), or anything that cannot be
// looked at is not read through.
SaveStore::Entry SaveStore::inspect(const std::string& path) const {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(widePath(path).c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = ::GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return {missing ? Entry::Kind::Missing : Entry::Kind::Other, {}};
    }
    constexpr DWORD kNotPlain =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    if ((data.dwFileAttributes & kNotPlain) != 0) {
        return {Entry::Kind::Other, {}};
    }
    return {Entry::Kind::Save, path};
}

void SaveStore::clearLeftTemporaries() const {
    removeLeftTemporaries(writePath_);
}

std::optional<std::string> SaveStore::openWriteFolder() {
    // The open folder can be neither renamed nor removed, so once open it stays where the save goes.
    if (folder_ >= 0) {
        return std::nullopt;
    }
    if (!isAbsolute(writePath_)) {
        return save_system::missingFolderReason();
    }
    const std::string folder = utf8Path(std::filesystem::path(widePath(writePath_)).parent_path().wstring());
    const int error = files_->openFolder(folder, folder_);
    if (error != 0) {
        folder_ = -1;
        return windowsErrorText(static_cast<DWORD>(error));
    }
    return std::nullopt;
}

SaveStore::FileIdentity SaveStore::saveNow() const {
    if (folder_ < 0) {
        return {};
    }
    // Opening for its attributes alone neither waits on nor disturbs whoever has the save open.
    const HANDLE file = ::CreateFileW(widePath(writePath_).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = ::GetFileInformationByHandle(file, &information);
    ::CloseHandle(file);
    if (!known) {
        return {};
    }
    const auto wide = [](DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; };
    // The last write in 100 ns steps since 1601, as one number.
    const std::uint64_t written =
        wide(information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime);
    return {information.dwVolumeSerialNumber, wide(information.nFileIndexHigh, information.nFileIndexLow),
            wide(information.nFileSizeHigh, information.nFileSizeLow),
            static_cast<std::int64_t>(written / 10000000), static_cast<std::int64_t>(written % 10000000)};
}

std::optional<std::string> SaveStore::replaceSave(const std::string& text) {
    return replaceDurably(*files_, folder_, name_, text, kNewSaveMode);
}

}  // namespace zipglow
