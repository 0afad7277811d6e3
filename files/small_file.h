// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace zipglow {

/// What was read from a small regular file.
struct SmallFile {
    /// Its bytes, at most the limit asked for.
    std::string bytes;
    /// Why nothing was read: "not a regular file", or the system's own words. Empty when `bytes` holds
    /// what was read.
    std::string error;
    /// True when the file holds more than the limit, `bytes` then holding the first limit bytes.
    bool larger = false;
};

/// Reads the regular file at `path`, symlinks followed, up to `limit` bytes. Never opens a device, and
/// never waits on a FIFO or anything else that is not a regular file: each of those is an error at once.
SmallFile readSmallFile(const std::string& path, std::size_t limit);

}  // namespace zipglow
