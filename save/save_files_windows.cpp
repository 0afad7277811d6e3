// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save_files.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cwctype>
#include <filesystem>
#include <random>
#include <vector>

#include "files/wide_path.h"

namespace zipglow {
namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kTemporaryInfix = L".new.";
constexpr std::size_t kRandomLength = 6;
constexpr std::chrono::seconds kLeftTemporaryAge{60};

std::wstring randomLetters() {
    static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    // std::size counts the terminating NUL, so the range 0..size-2 picks among the 62 letters and
    // digits.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kLetters) - 2);
    std::wstring letters;
    for (std::size_t at = 0; at < kRandomLength; ++at) {
        letters += kLetters[pick(device)];
    }
    return letters;
}

// A new file at `stem` followed by random letters; CREATE_NEW never opens what is already there, a link
// included. Gives the handle, or INVALID_HANDLE_VALUE with the system's error.
HANDLE createNew(const std::wstring& stem, std::wstring& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + randomLetters();
        // Share mode 0 keeps anyone else from opening the file while this handle is open.
        // CREATE_NEW fails with ERROR_FILE_EXISTS on a clash, and only that error is retried.
        const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        // On success or any other error the result is returned at once, with the system's last
        // error still set for the caller.
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    // After 100 clashes the last error is set to ERROR_FILE_EXISTS, so callers read that reason.
    return INVALID_HANDLE_VALUE;
}

bool isTemporaryName(const std::wstring& name, const std::wstring& base) {
    const std::wstring stem = base + kTemporaryInfix;
    // The stem is compared without regard to case, as Windows treats names. The tail must be six
    // ASCII letters or digits: c < 128 keeps out other alphabets that iswalnum accepts.
    return name.size() == stem.size() + kRandomLength &&
           _wcsnicmp(name.c_str(), stem.c_str(), stem.size()) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                       [](wchar_t c) { return c < 128 && std::iswalnum(c); });
}

unsigned long long ticksOf(const FILETIME& time) {
    // FILETIME splits one 64-bit count of 100 ns steps into two 32-bit halves; joining them lets
    // times be added and compared.
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

void createEmptyFile(const std::string& path) {
    // CREATE_NEW fails when anything already has the name, and that failure is ignored.
    const HANDLE file = ::CreateFileW(widePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
    }
}

std::optional<std::string> makeFolders(const std::string& folder) {
    std::vector<fs::path> missing;
    // Walks up from `folder` until it reaches an existing entry or the root. Example: for C:\a\b\c
    // with only C:\a there, `missing` gets c, then b.
    for (fs::path at(widePath(folder)); !at.empty() && at != at.root_path(); at = at.parent_path()) {
        const DWORD attributes = ::GetFileAttributesW(at.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            // Something that exists but is not a folder ends the walk with ERROR_DIRECTORY, before
            // anything is created.
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                return windowsErrorText(ERROR_DIRECTORY);
            }
            break;
        }
        missing.push_back(at);
    }
    // Folders are created in reverse, topmost first, so each parent exists before its child. A
    // folder that appeared meanwhile is accepted.
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        if (!::CreateDirectoryW(at->c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
            return windowsErrorText(::GetLastError());
        }
    }
    return std::nullopt;
}

bool acceptsNewFilesBeside(const std::string& path) {
    std::wstring name;
    // Uses the same stem and random tail as createTemporary, so the test matches what
    // replaceDurably does.
    const HANDLE file = createNew(widePath(path) + kTemporaryInfix, name);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(file);
    ::DeleteFileW(name.c_str());
    return true;
}

WindowsSaveFileSystem::~WindowsSaveFileSystem() {
    for (const auto& [number, open] : open_) {
        ::CloseHandle(open.handle);
    }
}

int WindowsSaveFileSystem::keep(void* handle, std::wstring folder) {
    // Numbers count up from 1. A closed handle's entry is erased from open_, so its number finds
    // nothing afterwards.
    const int number = next_++;
    open_.emplace(number, Open{handle, std::move(folder)});
    return number;
}

const WindowsSaveFileSystem::Open* WindowsSaveFileSystem::find(int handle) const {
    const auto at = open_.find(handle);
    return at == open_.end() ? nullptr : &at->second;
}

std::wstring WindowsSaveFileSystem::pathIn(int folder, const std::string& name) const {
    const Open* open = find(folder);
    // A file's entry has an empty folder path. Passing a file handle where a folder is wanted
    // therefore yields an empty path, which callers report as ERROR_INVALID_HANDLE.
    return open && !open->folder.empty() ? open->folder + L'\\' + widePath(name) : std::wstring();
}

int WindowsSaveFileSystem::openFolder(const std::string& path, int& folder) {
    // FILE_FLAG_BACKUP_SEMANTICS below is what lets CreateFileW open a folder at all.
    std::wstring wide = widePath(path);
    // Reading and writing by others is shared, deleting (which renaming needs) is not.
    const HANDLE handle = ::CreateFileW(wide.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return static_cast<int>(::GetLastError());
    }
    BY_HANDLE_FILE_INFORMATION information{};
    // A path naming a file opens too, so the attributes are checked, and anything that is not a
    // folder is closed and refused.
    if (!::GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        ::CloseHandle(handle);
        return ERROR_DIRECTORY;
    }
    // Trailing separators are dropped so that the backslash pathIn adds is not doubled:
    // "C:\saves\" becomes "C:\saves".
    while (!wide.empty() && (wide.back() == L'\\' || wide.back() == L'/')) {
        wide.pop_back();
    }
    folder = keep(handle, std::move(wide));
    return 0;
}

int WindowsSaveFileSystem::createTemporary(int folder, const std::string& stem, int& file,
                                           std::string& name) {
    const std::wstring path = pathIn(folder, stem);
    if (path.empty()) {
        return ERROR_INVALID_HANDLE;
    }
    std::wstring created;
    const HANDLE handle = createNew(path, created);
    if (handle == INVALID_HANDLE_VALUE) {
        return static_cast<int>(::GetLastError());
    }
    file = keep(handle, {});
    // `created` is `path` plus the random tail, so cutting off path.size() characters leaves that
    // tail. The name given back is relative to the folder and in UTF-8.
    name = stem + utf8Path(created.substr(path.size()));
    return 0;
}

int WindowsSaveFileSystem::setMode(int file, mode_t) {
    return find(file) ? 0 : ERROR_INVALID_HANDLE;
}

int WindowsSaveFileSystem::write(int file, const std::string& text) {
    const Open* open = find(file);
    if (!open) {
        return ERROR_INVALID_HANDLE;
    }
    for (std::size_t written = 0; written < text.size();) {
        DWORD count = 0;
        // Pieces of at most 1 MiB keep each length within a DWORD. A write of 0 bytes becomes
        // ERROR_WRITE_FAULT, so the loop cannot spin.
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(text.size() - written, 1 << 20));
        if (!::WriteFile(open->handle, text.data() + written, piece, &count, nullptr)) {
            return static_cast<int>(::GetLastError());
        }
        if (count == 0) {
            return ERROR_WRITE_FAULT;
        }
        written += count;
    }
    return 0;
}

int WindowsSaveFileSystem::sync(int handle) {
    const Open* open = find(handle);
    if (!open) {
        return ERROR_INVALID_HANDLE;
    }
    // A folder cannot be flushed through a handle that only reads it; the rename into it was written
    // through to the disk before it returned.
    if (!open->folder.empty()) {
        return 0;
    }
    // replaceDurably calls this on the file before closing and renaming it.
    return ::FlushFileBuffers(open->handle) ? 0 : static_cast<int>(::GetLastError());
}

int WindowsSaveFileSystem::close(int handle) {
    const auto at = open_.find(handle);
    if (at == open_.end()) {
        return ERROR_INVALID_HANDLE;
    }
    // The entry is erased even when CloseHandle fails, so the number is gone either way.
    const bool closed = ::CloseHandle(at->second.handle);
    open_.erase(at);
    return closed ? 0 : static_cast<int>(::GetLastError());
}

int WindowsSaveFileSystem::rename(int folder, const std::string& from, const std::string& to) {
    const std::wstring source = pathIn(folder, from);
    const std::wstring target = pathIn(folder, to);
    // Both paths come from the same folder entry, so checking the source covers the target too.
    if (source.empty()) {
        return ERROR_INVALID_HANDLE;
    }
    // MOVEFILE_REPLACE_EXISTING puts the file in place of the old one. MOVEFILE_WRITE_THROUGH
    // returns only once the move is on the disk.
    return ::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : static_cast<int>(::GetLastError());
}

int WindowsSaveFileSystem::remove(int folder, const std::string& name) {
    const std::wstring path = pathIn(folder, name);
    if (path.empty()) {
        return ERROR_INVALID_HANDLE;
    }
    return ::DeleteFileW(path.c_str()) ? 0 : static_cast<int>(::GetLastError());
}

std::string fileErrorText(int error) {
    return windowsErrorText(static_cast<DWORD>(error));
}

void removeLeftTemporaries(const std::string& path) {
    const fs::path save(widePath(path));
    const std::wstring base = save.filename().wstring();
    // The pattern base.new.* only narrows the search; isTemporaryName still checks the exact
    // length and tail.
    const std::wstring pattern = (save.parent_path() / (base + kTemporaryInfix + L"*")).wstring();
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    // File times count 100 ns steps.
    const unsigned long long age =
        std::chrono::duration_cast<std::chrono::nanoseconds>(kLeftTemporaryAge).count() / 100;
    // Example: 60 s is 60,000,000,000 ns, so `age` is 600,000,000 ticks. A file qualifies when its
    // last write plus that is still before now.
    do {
        // Folders and reparse points, links among them, are skipped, so only plain files are
        // deleted.
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
            isTemporaryName(found.cFileName, base) && ticksOf(found.ftLastWriteTime) + age < ticksOf(now)) {
            ::DeleteFileW((save.parent_path() / found.cFileName).c_str());
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

}  // namespace zipglow
