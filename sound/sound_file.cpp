// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_file.h"

#include "files/small_file.h"

namespace zipglow {

SoundFileBytes readSoundFile(const std::string& path, std::size_t maxBytes) {
    const SmallFile file = readSmallFile(path, maxBytes);
    if (!file.error.empty()) {
        return {{}, path + ": " + file.error};
    }
    if (file.larger) {
        return {{}, path + ": larger than " + std::to_string(maxBytes) + " bytes"};
    }
    return {std::vector<unsigned char>(file.bytes.begin(), file.bytes.end()), {}};
}

}  // namespace zipglow
