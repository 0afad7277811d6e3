// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace zipglow {

// Who may change a file or folder, read from its security information on Windows. The system account,
// the administrators and the installer service can change anything on the machine anyway, so rights
// they hold never make a file shared; any other account that may write, delete or change the rights of
// the file does.

/// True when the file or folder open as `handle` (a HANDLE opened with READ_CONTROL) belongs to the
/// player running the game (or to the system or the administrators, when `adminsToo`) and no account but
/// the player's and the system's may change it. False when its security information cannot be read or
/// it has no access list at all (which lets everyone in).
bool isPrivateToPlayer(void* handle, bool adminsToo = false);

/// The same for the folder at `path` (UTF-8), links followed; false when it is no folder or cannot be
/// opened.
bool isFolderPrivateToPlayer(const std::string& path, bool adminsToo = false);

/// Whether the game may take the file `name` in the absolute path `folder` (UTF-8) as its own: the folder
/// and the file belong to the player (or to the system or the administrators) and no other account may
/// change either, so the file cannot be swapped or changed later, and the file is a plain one on a disk,
/// not reached through a link or junction.
bool isTrustedFile(const std::string& folder, const std::string& name);

}  // namespace zipglow
