// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string>

namespace zipglow {

/// True when the file or folder open as `handle` belongs to `player` (or to root, when `rootToo`) and no
/// one else can change it: neither the group nor everyone has write permission, except a group that is
/// the owner's own private one (its name is the user's and no one else is in it) with no access list
/// that could let others in. False when its status cannot be read.
bool isPrivateTo(int handle, uid_t player, bool rootToo = false);

/// The same for the folder at `path`, following symlinks; false when it is no folder or cannot be opened.
bool isFolderPrivateTo(const std::string& path, uid_t player, bool rootToo = false);

}  // namespace zipglow
