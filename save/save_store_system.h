// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string>

#include "save/save_store.h"

namespace zipglow {

// What the save store does each system's own way. save_store_common.cpp holds what every system does
// alike; save_store.cpp (POSIX) and save_store_windows.cpp define what is declared here, together with
// the store's private members that differ by system.

/// What is at a save's name. A save is a regular file; on POSIX it may also be the player's own symlink to
/// a regular file of theirs (a save kept in a synced folder, say). Anything else, however it got there, is
/// not read through.
struct SaveStore::Entry {
    enum class Kind { Missing, Save, Other } kind = Kind::Missing;
    /// The file that holds the save's bytes, for a save.
    std::string file;
};

namespace save_system {

inline constexpr const char* kSaveName = "save.dat";
// Handed to the file system on every system; a Windows file takes the access list of its folder instead.
inline constexpr mode_t kNewSaveMode = 0600;

/// Whether `path` is absolute by the system's rules; the store uses no other path.
bool isAbsolute(const std::string& path);

/// The system's own words for a folder that is not there.
std::string missingFolderReason();

/// Renames an unreadable save to the first free name of save.dat.unreadable, .unreadable.1, .2, ... and
/// returns that name, or "" when the file stays where it is. An older one is never overwritten.
std::string keepAside(const std::string& path);

}  // namespace save_system
}  // namespace zipglow
