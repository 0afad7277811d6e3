// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_file.h"

#include <QFile>

#include "files/small_file.h"

namespace zipglow {

// Paths starting ":/" are read through Qt's resource system; all others go through readSmallFile,
// and either failure comes back with the path prefixed.
SoundFileBytes readSoundFile(const std::string& path, std::size_t maxBytes) {
    if (path.starts_with(":/")) {
        // A sound built into the program as a Qt resource.
        QFile resource(QString::fromStdString(path));
        if (!resource.open(QIODevice::ReadOnly)) {
            return {{}, path + ": not built into the program"};
        }
        // The size is checked before readAll, so an oversized resource is never read into memory.
        if (static_cast<std::size_t>(resource.size()) > maxBytes) {
            return {{}, path + ": larger than " + std::to_string(maxBytes) + " bytes"};
        }
        const QByteArray bytes = resource.readAll();
        return {std::vector<unsigned char>(bytes.begin(), bytes.end()), {}};
    }
    // A read failure in error is checked before the larger flag, so it takes precedence over the
    // size limit.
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
