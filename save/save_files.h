// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>

#include "save/durable_replace.h"
#include "save/save_file_system.h"

namespace zipglow {

// The POSIX layer under the save store. Every path is absolute and taken as bytes, whatever its encoding.
// No file is ever created at a name someone else could have prepared, and nothing that is not a regular
// file (a FIFO, a device, a folder) is opened in a way that could wait.

/// Creates an empty file with mode 0600 at `path` when nothing at all, not even a dangling symlink, is
/// there; otherwise leaves it alone.
void createEmptyFile(const std::string& path);

/// Creates `folder` and each missing folder above it, each with mode 0700. Returns nothing on success,
/// otherwise a short reason.
std::optional<std::string> makeFolders(const std::string& folder);

/// Whether a new file can be created beside `path`: a temporary file is really created there, as
/// replaceDurably does for `path`, and removed again.
bool acceptsNewFilesBeside(const std::string& path);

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

}  // namespace zipglow
