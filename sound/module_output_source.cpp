// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "module_output_source.h"

#include "files/program_folder.h"
#include "sound_module.h"
#include "sound_module_loader.h"
#include "sound_output.h"

namespace zipglow {

std::unique_ptr<SoundOutput> ModuleOutputSource::make(PopMixer& mixer, std::string& error) {
    const std::string path = soundModuleToLoad(programFolderOf(), ZIPGLOW_SOUND_MODULE_DIR);
    // An empty path means no module qualified. Only the non-Windows message also names
    // ZIPGLOW_SOUND_MODULE_DIR as a place searched.
    if (path.empty()) {
#ifdef _WIN32
        error = std::string("no ") + kSoundModuleName + " beside the program that this build made";
#else
        error = std::string(
                    "no sound module made by this build that only the player or root can change, "
                    "beside the program or in ") +
                ZIPGLOW_SOUND_MODULE_DIR;
#endif
        return nullptr;
    }
    const CreateSoundOutput create = loadSoundModule(path, error);
    // A null function means loading failed; error is left as loadSoundModule filled it.
    if (!create) {
        return nullptr;
    }
    // The returned unique_ptr takes ownership of the output made by the module's function.
    return std::unique_ptr<SoundOutput>(create(mixer));
}

}  // namespace zipglow
