// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_module_loader.h"

#include <windows.h>

#include "files/wide_path.h"

namespace zipglow {

CreateSoundOutput loadSoundModule(const std::string& path, std::string& error) {
    // A full path with LOAD_WITH_ALTERED_SEARCH_PATH loads that one file, and looks for the DLLs it needs
    // (SDL2.dll) first in its own folder rather than in the current one.
    const std::wstring wide = widePath(path);
    const HMODULE module =
        wide.empty() ? nullptr : ::LoadLibraryExW(wide.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) {
        error = path + ": " + windowsErrorText(::GetLastError());
        return nullptr;
    }
    const auto create = reinterpret_cast<CreateSoundOutput>(
        reinterpret_cast<void*>(::GetProcAddress(module, "zipglowCreateSoundOutput")));
    if (!create) {
        error = path + ": not a sound module";
    }
    return create;
}

}  // namespace zipglow
