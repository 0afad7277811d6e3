// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#ifdef _WIN32
#include <map>
#endif

#include "save/durable_replace.h"
#include "save/save_file_system.h"

namespace zipglow {

// The layer under the save store: save_files.cpp on POSIX, save_files_windows.cpp on Windows. No file is
// ever created at a name someone else could have prepared or that something already has. On POSIX every
// path is absolute and taken as bytes, whatever its encoding, and nothing that is not a regular file (a
// FIFO, a device, a folder) is opened in a way that could wait. On Windows paths are UTF-8 and go to the
// wide system calls, files are created with CREATE_NEW, and reasons are the system's own words.

/// Creates an empty file at `path` when nothing is there (on POSIX, with mode 0600, and not even a dangling
/// symlink may be there); otherwise leaves it alone.
void createEmptyFile(const std::string& path);

/// Creates `folder` and each missing folder above it (on POSIX each with mode 0700). Returns nothing on
/// success, otherwise the system's short reason; a file standing where a folder should be is not a folder.
std::optional<std::string> makeFolders(const std::string& folder);

/// Whether a new file can be created beside `path`: a temporary file is really created there, as
/// replaceDurably does for `path`, and removed again.
bool acceptsNewFilesBeside(const std::string& path);

#ifdef _WIN32

/// The save's file system as Windows gives it. A folder is held open without leave to delete it, so that
/// it cannot be renamed or removed while it is open (on NTFS, nor can a folder above it), and what is done
/// by name in it stays in it. A folder is synced by the rename itself, which is written through.
class WindowsSaveFileSystem : public SaveFileSystem {
  public:
    WindowsSaveFileSystem() = default;
    /// Closes whatever is still open.
    ~WindowsSaveFileSystem() override;
    WindowsSaveFileSystem(const WindowsSaveFileSystem&) = delete;
    WindowsSaveFileSystem& operator=(const WindowsSaveFileSystem&) = delete;

    int openFolder(const std::string& path, int& folder) override;
    int createTemporary(int folder, const std::string& stem, int& file, std::string& name) override;
    /// Windows files have no mode: the new file takes the access list its folder passes on.
    int setMode(int file, mode_t mode) override;
    int write(int file, const std::string& text) override;
    int sync(int handle) override;
    int close(int handle) override;
    int rename(int folder, const std::string& from, const std::string& to) override;
    int remove(int folder, const std::string& name) override;

  private:
    struct Open {
        void* handle;
        /// The folder's own path for a folder, empty for a file.
        std::wstring folder;
    };
    int keep(void* handle, std::wstring folder);
    /// The entry of an open handle, or nullptr.
    const Open* find(int handle) const;
    /// `name` in the open `folder`, or empty when `folder` is not one.
    std::wstring pathIn(int folder, const std::string& name) const;

    std::map<int, Open> open_;
    int next_ = 1;
};

/// Removes what saves cut off by a crash left beside `path`: plain files named as replaceDurably names its
/// temporary files and untouched for a minute, so that none still being written by another copy of the
/// game is taken.
void removeLeftTemporaries(const std::string& path);

#else

/// The save's file system as the system gives it.
class PosixSaveFileSystem : public SaveFileSystem {
  public:
    int openFolder(const std::string& path, int& folder) override;
    int createTemporary(int folder, const std::string& stem, int& file, std::string& name) override;
    int setMode(int file, mode_t mode) override;
    int write(int file, const std::string& text) override;
    int sync(int handle) override;
    int close(int handle) override;
    int rename(int folder, const std::string& from, const std::string& to) override;
    int remove(int folder, const std::string& name) override;
};

/// Removes what saves cut off by a crash left beside `path`: regular files of `player` named as
/// replaceDurably names its temporary files and untouched for a minute, so that none still being written
/// by another copy of the game is taken.
void removeLeftTemporaries(const std::string& path, uid_t player);

#endif

}  // namespace zipglow
