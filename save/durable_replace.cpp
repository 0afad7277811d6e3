// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/durable_replace.h"

#include <cerrno>

namespace zipglow {
namespace {

// Fills the new file and closes it; 0 once all of it is on the disk.
int fillDurably(SaveFileSystem& files, int file, const std::string& text, mode_t mode) {
    int error = files.setMode(file, mode);
    if (error == 0) {
        error = files.write(file, text);
    }
    if (error == 0) {
        error = files.sync(file);
    }
    const int closed = files.close(file);
    return error != 0 ? error : closed;
}

}  // namespace

std::optional<std::string> replaceDurably(SaveFileSystem& files, int folder, const std::string& name,
                                          const std::string& text, mode_t mode) {
    int file = -1;
    std::string temporary;
    if (const int error = files.createTemporary(folder, name + ".new.", file, temporary); error != 0) {
        return fileErrorText(error);
    }
    int error = fillDurably(files, file, text, mode);
    // The new name reaches the disk only after the text, so a power cut never leaves an empty save.
    if (error == 0) {
        error = files.rename(folder, temporary, name);
    }
    if (error != 0) {
        files.remove(folder, temporary);
        return fileErrorText(error);
    }
    // Some file systems cannot sync a folder (EINVAL) and keep the file safe without it.
    error = files.sync(folder);
    return error == 0 || error == EINVAL ? std::nullopt : std::optional(fileErrorText(error));
}

}  // namespace zipglow
