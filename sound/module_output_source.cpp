// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "module_output_source.h"

#include <dlfcn.h>

#include "files/program_folder.h"
#include "sound_module.h"

namespace zipglow {

std::unique_ptr<SoundOutput> ModuleOutputSource::make(PopMixer& mixer, std::string& error) {
    using CreateOutput = SoundOutput* (*)(PopMixer&);
    const std::string path = soundModuleToLoad(programFolderOf(), ZIPGLOW_SOUND_MODULE_DIR);
    if (path.empty()) {
        error = std::string(
                    "no sound module that only the player or root can change, beside the program or in ") +
                ZIPGLOW_SOUND_MODULE_DIR;
        return nullptr;
    }
    // dlopen with a full path opens that one file and searches nowhere else. The module stays loaded for the
    // life of the program; its SDL stays its own (RTLD_LOCAL).
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto create =
        module ? reinterpret_cast<CreateOutput>(::dlsym(module, "zipglowCreateSoundOutput")) : nullptr;
    if (!create) {
        const char* why = module ? nullptr : ::dlerror();
        error = why ? std::string(why) : path + ": not a sound module";
        return nullptr;
    }
    return std::unique_ptr<SoundOutput>(create(mixer));
}

}  // namespace zipglow
