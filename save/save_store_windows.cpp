// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save store on Windows. The rules are those of the other systems: the save lives beside the program
// when that folder is the player's alone and takes new files, otherwise in %APPDATA%\ZipGlow; a save is
// replaced whole or not at all; what is not a readable save is kept aside. Paths are UTF-8 and go to the
// wide system calls.

#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "files/small_file.h"
#include "files/wide_path.h"
#include "files/write_access_windows.h"
#include "save_files_windows.h"
#include "save_store.h"

namespace zipglow {
namespace {

constexpr const char* kSaveName = "save.dat";
// A save is about 300 bytes; reading stops here so that a huge stray file cannot exhaust memory.
constexpr std::size_t kMostBytesRead = 1 << 20;
// Handed to the file system as on other systems; a Windows file takes the access list of its folder.
constexpr mode_t kNewSaveMode = 0600;

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool isAbsolute(const std::string& path) {
    const std::wstring wide = widePath(path);
    return !wide.empty() && std::filesystem::path(wide).is_absolute();
}

enum class EntryKind { Missing, Save, Other };

// What is at `path`: a plain file is a save; a folder, a link or junction (a reparse point), or anything
// that cannot be looked at is not read through.
EntryKind inspect(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(widePath(path).c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? EntryKind::Missing
                                                                              : EntryKind::Other;
    }
    return (data.dwFileAttributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) == 0
               ? EntryKind::Save
               : EntryKind::Other;
}

// Renames an unreadable save to the first free name of save.dat.unreadable, .unreadable.1, .2, ... and
// returns that name, or "" when the file stays where it is. MoveFileExW without REPLACE_EXISTING never
// overwrites an older one.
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

}  // namespace

std::string joinProgramPath(const std::string& folder, const std::string& name) {
    const auto nameStart = std::find_if_not(name.begin(), name.end(), isSeparator);
    if (folder.empty()) {
        return std::string(nameStart, name.end());
    }
    const auto folderEnd = std::find_if_not(folder.rbegin(), folder.rend(), isSeparator).base();
    return std::string(folder.begin(), folderEnd) + '\\' + std::string(nameStart, name.end());
}

SaveStore::SaveStore(const std::string& programFolder, const std::string& userFolder,
                     const std::string& installedFolder, SaveFileSystem* files)
    : userFolder_(userFolder),
      userSave_(joinProgramPath(userFolder, kSaveName)),
      files_(files ? files : &ownFiles_) {
    // A folder others may change (one under C:\ that every signed-in user may write to, a shared drive)
    // may hold anything they put there for the player to open; the store then knows only the per-user
    // save. So does a copy installed for the whole machine.
    const bool installed = !installedFolder.empty() && programFolder == installedFolder;
    const bool usable = !installed && isAbsolute(programFolder) && isFolderPrivateToPlayer(programFolder);
    programSave_ = usable ? joinProgramPath(programFolder, kSaveName) : userSave_;
    inUserFolder_ = !usable || !acceptsNewFilesBeside(programSave_);
    writePath_ = inUserFolder_ ? userSave_ : programSave_;
    openWriteFolder();
}

SaveStore::~SaveStore() {
    if (folder_ >= 0) {
        files_->close(folder_);
    }
}

std::optional<std::string> SaveStore::openWriteFolder() {
    // The open folder can be neither renamed nor removed, so once open it stays where the save goes.
    if (folder_ >= 0) {
        return std::nullopt;
    }
    if (!isAbsolute(writePath_)) {
        return windowsErrorText(ERROR_PATH_NOT_FOUND);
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
        return {0, 0};
    }
    // Opening for its attributes alone neither waits on nor disturbs whoever has the save open.
    const HANDLE file = ::CreateFileW(widePath(writePath_).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {0, 0};
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = ::GetFileInformationByHandle(file, &information);
    ::CloseHandle(file);
    if (!known) {
        return {0, 0};
    }
    return {information.dwVolumeSerialNumber,
            (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

void SaveStore::refuseSavesOfOthers() {
    refuseOthers_ = true;
}

SaveStore SaveStore::forProgram(const std::string& programFolder, const std::string& userFolder) {
    // The zip is unpacked wherever the player likes; there is no installed copy to tell apart.
    return SaveStore(programFolder, userFolder);
}

std::string SaveStore::readPath() const {
    // The write location comes first: when the program folder takes no files, a save left there is
    // older than the one the game has been writing to the user folder since.
    const std::string& other = inUserFolder_ ? programSave_ : userSave_;
    const bool nothingWhereSavesGo = inspect(writePath_) == EntryKind::Missing;
    return nothingWhereSavesGo && inspect(other) == EntryKind::Save ? other : writePath_;
}

SaveReadResult SaveStore::load() {
    keptAside_.clear();
    const std::string path = readPath();
    if (!isAbsolute(path)) {
        return {SaveReadStatus::NoSave, {}};
    }
    removeLeftTemporaries(writePath_);
    const EntryKind kind = inspect(path);
    if (kind == EntryKind::Missing) {
        createEmptySave();
        lastSeen_ = saveNow();
        return {SaveReadStatus::NoSave, {}};
    }
    const bool isSave = kind == EntryKind::Save;
    const SmallFile file = isSave ? readSmallFile(path, kMostBytesRead) : SmallFile{};
    const SaveReadResult result =
        isSave && file.error.empty() ? parseSave(file.bytes) : SaveReadResult{SaveReadStatus::Unreadable, {}};
    if (result.status == SaveReadStatus::Unreadable) {
        keptAside_ = keepAside(path);
    }
    lastSeen_ = saveNow();
    return result;
}

std::optional<std::string> SaveStore::write(const std::string& text) {
    if (!isAbsolute(writePath_)) {
        return windowsErrorText(ERROR_PATH_NOT_FOUND);
    }
    if (inUserFolder_) {
        if (std::optional<std::string> failure = makeFolders(userFolder_)) {
            return failure;
        }
    }
    if (std::optional<std::string> failure = openWriteFolder()) {
        return failure;
    }
    if (refuseOthers_ && saveNow() != lastSeen_) {
        return std::string("another copy of the game has changed it");
    }
    std::optional<std::string> failure = replaceDurably(*files_, folder_, kSaveName, text, kNewSaveMode);
    if (!failure) {
        lastSeen_ = saveNow();
    }
    return failure;
}

void SaveStore::createEmptySave() {
    // Best effort: a missing save becomes an empty one, so that a player looking for where the game
    // keeps its save finds the file before the first quit.
    if (!inUserFolder_ || !makeFolders(userFolder_)) {
        createEmptyFile(writePath_);
        openWriteFolder();
    }
}

}  // namespace zipglow
