// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zipglow {

/// The bytes of a sound file, or why there are none.
struct SoundFileBytes {
    std::vector<unsigned char> bytes;
    /// Empty when `bytes` holds the whole file.
    std::string error;
};

/// Files larger than this are not read: a pop lasts a fraction of a second.
constexpr std::size_t kMaxSoundFileBytes = std::size_t{4} << 20;

/// Reads the regular file at `path` whole. Never waits on what is not a regular file (a FIFO, a device, a
/// directory) and never reads more than `maxBytes`; each of those, and a missing or unreadable file, is an
/// error that names the path. A path starting ":/" names a sound built into the program (a Qt resource).
SoundFileBytes readSoundFile(const std::string& path, std::size_t maxBytes = kMaxSoundFileBytes);

}  // namespace zipglow
