// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "save/save_file_system.h"

namespace zipglow {

/// Replaces whatever is at `name` in the open `folder` (a folder excepted) with a regular file holding
/// `text` with permission bits `mode` (where the system has them), so that a crash or power cut leaves
/// either the old file or the new one. The text goes to a temporary file beside it whose name no one can
/// foresee, reaches the disk, and only then takes the name; then the folder reaches the disk. Returns
/// nothing on success, otherwise a short reason such as "No space left on device". A failure leaves the old
/// file untouched and no temporary file behind, except a failure to sync the folder, which comes after the
/// new file took its place.
std::optional<std::string> replaceDurably(SaveFileSystem& files, int folder, const std::string& name,
                                          const std::string& text, mode_t mode);

/// The system's own words for an error number that a `SaveFileSystem` of this system returned.
std::string fileErrorText(int error);

}  // namespace zipglow
