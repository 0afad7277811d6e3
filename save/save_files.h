// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>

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

/// Replaces whatever is at `path` (a folder excepted) with a regular file holding `text` with permission
/// bits `mode`, so that a crash or power cut leaves either the old file or the new one. The text goes to
/// a temporary file beside `path` whose name no one can foresee, reaches the disk, and only then takes
/// the name. Returns nothing on success, otherwise a short reason such as "No space left on device".
/// A failure leaves `path` untouched and no temporary file behind, except a failure to sync the folder,
/// which comes after the new file took its place.
std::optional<std::string> replaceDurably(const std::string& path, const std::string& text, mode_t mode);

/// Removes what saves cut off by a crash left beside `path`: regular files of `player` named as
/// replaceDurably names its temporary files and untouched for a minute, so that none still being written
/// by another copy of the game is taken.
void removeLeftTemporaries(const std::string& path, uid_t player);

}  // namespace zipglow
