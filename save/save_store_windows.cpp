// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save store on Windows. The rules are those of the other systems: the save lives beside the program
// when that folder is the player's alone and takes new files, otherwise in %APPDATA%\ZipGlow; a save is
// replaced whole or not at all; what is not a readable save is kept aside. Paths are UTF-8 and go to the
// wide system calls.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cwctype>
#include <filesystem>
#include <random>
#include <vector>

#include "files/small_file.h"
#include "files/wide_path.h"
#include "files/write_access_windows.h"
#include "save_store.h"

namespace zipglow {
namespace {

constexpr const char* kSaveName = "save.dat";
// A save is about 300 bytes; reading stops here so that a huge stray file cannot exhaust memory.
constexpr std::size_t kMostBytesRead = 1 << 20;
constexpr const wchar_t* kTemporaryInfix = L".new.";
constexpr std::size_t kRandomLength = 6;
// A temporary file this much older than the newest write is one a crash left behind.
constexpr std::chrono::seconds kLeftTemporaryAge{60};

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

void createEmptyFile(const std::string& path) {
    const HANDLE file = ::CreateFileW(widePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
    }
}

// Creates `folder` and each missing folder above it. Returns nothing on success, otherwise the system's
// reason; a file standing where a folder should be is "not a folder".
std::optional<std::string> makeFolders(const std::string& folder) {
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path at(widePath(folder)); !at.empty() && at != at.root_path();
         at = at.parent_path()) {
        const DWORD attributes = ::GetFileAttributesW(at.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                return windowsErrorText(ERROR_DIRECTORY);
            }
            break;
        }
        missing.push_back(at);
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        if (!::CreateDirectoryW(at->c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
            return windowsErrorText(::GetLastError());
        }
    }
    return std::nullopt;
}

std::wstring randomLetters() {
    static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kLetters) - 2);
    std::wstring letters;
    for (std::size_t at = 0; at < kRandomLength; ++at) {
        letters += kLetters[pick(device)];
    }
    return letters;
}

// A new file beside `path` under a name no one can foresee; CREATE_NEW never opens what is already there.
HANDLE createTemporary(const std::wstring& path, std::wstring& name) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = path + kTemporaryInfix + randomLetters();
        const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

bool acceptsNewFiles(const std::string& folder) {
    std::wstring name;
    const HANDLE file = createTemporary(widePath(folder + "\\" + kSaveName), name);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(file);
    ::DeleteFileW(name.c_str());
    return true;
}

// The text goes to a temporary file beside `path`, reaches the disk (FlushFileBuffers), and only then
// takes the save's name in one step, written through to the disk as well; a crash leaves the old save
// or the new one.
std::optional<std::string> replaceDurably(const std::string& path, const std::string& text) {
    const std::wstring wide = widePath(path);
    std::wstring temporary;
    const HANDLE file = createTemporary(wide, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        return windowsErrorText(::GetLastError());
    }
    DWORD error = ERROR_SUCCESS;
    for (std::size_t written = 0; error == ERROR_SUCCESS && written < text.size();) {
        DWORD count = 0;
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(text.size() - written, 1 << 20));
        if (!::WriteFile(file, text.data() + written, piece, &count, nullptr)) {
            error = ::GetLastError();
        } else if (count == 0) {
            error = ERROR_WRITE_FAULT;
        }
        written += count;
    }
    if (error == ERROR_SUCCESS && !::FlushFileBuffers(file)) {
        error = ::GetLastError();
    }
    ::CloseHandle(file);
    if (error == ERROR_SUCCESS &&
        !::MoveFileExW(temporary.c_str(), wide.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = ::GetLastError();
    }
    if (error != ERROR_SUCCESS) {
        ::DeleteFileW(temporary.c_str());
        return windowsErrorText(error);
    }
    return std::nullopt;
}

bool isTemporaryName(const std::wstring& name, const std::wstring& base) {
    const std::wstring stem = base + kTemporaryInfix;
    return name.size() == stem.size() + kRandomLength &&
           _wcsnicmp(name.c_str(), stem.c_str(), stem.size()) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                       [](wchar_t c) { return c < 128 && std::iswalnum(c); });
}

// Removes the temporary files that saves cut off by a crash left beside `path`, once untouched for a
// minute, so that none still being written by another copy of the game is taken.
void removeLeftTemporaries(const std::string& path) {
    const std::filesystem::path save(widePath(path));
    const std::wstring base = save.filename().wstring();
    const std::wstring pattern = (save.parent_path() / (base + kTemporaryInfix + L"*")).wstring();
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& time) {
        return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    // File times count 100 ns steps.
    const unsigned long long age =
        std::chrono::duration_cast<std::chrono::nanoseconds>(kLeftTemporaryAge).count() / 100;
    do {
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
            isTemporaryName(found.cFileName, base) && ticks(found.ftLastWriteTime) + age < ticks(now)) {
            ::DeleteFileW((save.parent_path() / found.cFileName).c_str());
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

// Renames an unreadable save to the first free name of save.dat.unreadable, .unreadable.1, .2, ... and
// returns that name, or "" when the file stays where it is. MoveFileExW without REPLACE_EXISTING never
// overwrites an older one.
std::string keepAside(const std::string& path) {
    for (int number = 0; number < 1000; ++number) {
        const std::string aside = path + ".unreadable" + (number == 0 ? "" : "." + std::to_string(number));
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
                     const std::string& installedFolder)
    : userFolder_(userFolder), userSave_(joinProgramPath(userFolder, kSaveName)) {
    // A folder others may change (one under C:\ that every signed-in user may write to, a shared drive)
    // may hold anything they put there for the player to open; the store then knows only the per-user
    // save. So does a copy installed for the whole machine.
    const bool installed = !installedFolder.empty() && programFolder == installedFolder;
    const bool usable = !installed && isAbsolute(programFolder) && isFolderPrivateToPlayer(programFolder);
    programSave_ = usable ? joinProgramPath(programFolder, kSaveName) : userSave_;
    inUserFolder_ = !usable || !acceptsNewFiles(programFolder);
    writePath_ = inUserFolder_ ? userSave_ : programSave_;
}

SaveStore SaveStore::forProgram(const std::string& programFolder, const std::string& userFolder) {
    return SaveStore(programFolder, userFolder);
}

std::string SaveStore::readPath() const {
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
        return {SaveReadStatus::NoSave, {}};
    }
    const bool isSave = kind == EntryKind::Save;
    const SmallFile file = isSave ? readSmallFile(path, kMostBytesRead) : SmallFile{};
    const SaveReadResult result =
        isSave && file.error.empty() ? parseSave(file.bytes) : SaveReadResult{SaveReadStatus::Unreadable, {}};
    if (result.status == SaveReadStatus::Unreadable) {
        keptAside_ = keepAside(path);
    }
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
    return replaceDurably(writePath_, text);
}

void SaveStore::createEmptySave() const {
    if (!inUserFolder_ || !makeFolders(userFolder_)) {
        createEmptyFile(writePath_);
    }
}

}  // namespace zipglow
