// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace zipglow {

/// The file name of the sound module, suffix included: it is loaded by exactly this name, never by a
/// stem the loader could expand into other files.
#ifdef _WIN32
inline constexpr const char* kSoundModuleName = "zipglow_sound.dll";
#else
inline constexpr const char* kSoundModuleName = "zipglow_sound.so";
#endif

#ifndef _WIN32
/// What loadedPartsSha256 gives for the sound module this build made, written at build time.
extern const char* const kSoundModuleDigest;
#endif

/// The full path of the sound module to load: the one beside the program in `programFolder` (a build
/// folder, an unpacked copy) when that folder and the file both belong to the player or root and no one
/// else can change them, otherwise the one in `installedFolder` under the same rule; empty when neither
/// will do. A symlink, FIFO or anything else but a regular file is never taken (nor waited on), nor is a
/// file that is not a whole shared object of this machine's kind: every segment the loader maps must lie
/// within the file, so that a module cut short cannot crash the game when it is loaded. On POSIX, what the
/// loader would map must also be what this build made (kSoundModuleDigest): a module damaged on the disk,
/// or one of another build (an installed one, for a build at home), would crash the game at the board.
std::string soundModuleToLoad(const std::string& programFolder, const std::string& installedFolder);

}  // namespace zipglow
