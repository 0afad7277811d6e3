// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_module.h"

#include "files/write_access_windows.h"

namespace zipglow {

std::string soundModuleToLoad(const std::string& programFolder, const std::string& installedFolder) {
    // Code from a file runs as the player, so only a file no one else could have put there or changed
    // will do.
    for (const std::string& folder : {programFolder, installedFolder}) {
        if (isTrustedFile(folder, kSoundModuleName)) {
            return folder + "\\" + kSoundModuleName;
        }
    }
    return {};
}

}  // namespace zipglow
