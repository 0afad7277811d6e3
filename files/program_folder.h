// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace zipglow {

/// The folder that holds the running program, taken as bytes from `executableLink` (the kernel's link to
/// the program file): an absolute path, whatever the encoding of its name; empty when it cannot be read.
std::string programFolderOf(const std::string& executableLink = "/proc/self/exe");

/// The game's per-user data folder: `$XDG_DATA_HOME/zipglow`, or `~/.local/share/zipglow` when that
/// variable is unset or not an absolute path, the home folder coming from `$HOME` or else from the user
/// database; taken as bytes. Empty when no home folder is known.
std::string perUserDataFolder();

}  // namespace zipglow
