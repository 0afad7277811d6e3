// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_module_loader.h"

#include <dlfcn.h>

namespace zipglow {

CreateSoundOutput loadSoundModule(const std::string& path, std::string& error) {
    // dlopen with a full path opens that one file and searches nowhere else. The module stays loaded for
    // the life of the program; its SDL stays its own (RTLD_LOCAL).
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto create =
        module ? reinterpret_cast<CreateSoundOutput>(::dlsym(module, "zipglowCreateSoundOutput")) : nullptr;
    if (!create) {
        const char* reason = module ? nullptr : ::dlerror();
        error = reason ? std::string(reason) : path + ": not a sound module";
    }
    return create;
}

}  // namespace zipglow
