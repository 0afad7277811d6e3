// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which sound module may be loaded: code only from files no one but the player or root could have put
// there.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "run_as.h"
#include "sound/sound_module.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

namespace fs = std::filesystem;

// Not in any user database: someone else on the machine, neither the player nor root.
constexpr uid_t kStranger = 4343;

enum class Loads { BesideProgram, Installed, Nothing };

struct ModuleCase {
    const char* name;
    bool needsRoot;
    /// Plants what the case needs in `program`, run by the parent.
    std::function<void(const Identity&, const std::string& program)> plant;
    Loads loads;
};

void plantModule(const std::string& path, mode_t mode, uid_t owner) {
    writeFile(path, "a module");
    ::chmod(path.c_str(), mode);
    giveTo(path, owner, static_cast<gid_t>(-1));
}

TEST(SoundModuleTest, OnlyByItsFullNameFromFoldersNoOneElseCanChange) {
    const auto trusted = [](const Identity& who, const std::string& program) {
        plantModule(program + "/zipglow_sound.so", 0755, who.player);
    };
    const ModuleCase cases[] = {
        {"beside_the_program", false, trusted, Loads::BesideProgram},
        {"owned_by_root", true,
         [](const Identity&, const std::string& program) {
             plantModule(program + "/zipglow_sound.so", 0755, 0);
         },
         Loads::BesideProgram},
        {"stem_names_only", false,
         [](const Identity& who, const std::string& program) {
             fs::create_directory(program + "/haswell");
             for (const char* name : {"zipglow_sound", "haswell/zipglow_sound.so", "libzipglow_sound.so",
                                      "zipglow_sound.so.1"}) {
                 plantModule(program + "/" + name, 0755, who.player);
             }
         },
         Loads::Installed},
        {"module_writable_by_everyone", false,
         [](const Identity& who, const std::string& program) {
             plantModule(program + "/zipglow_sound.so", 0777, who.player);
         },
         Loads::Installed},
        {"module_of_a_stranger", true,
         [](const Identity&, const std::string& program) {
             plantModule(program + "/zipglow_sound.so", 0755, kStranger);
         },
         Loads::Installed},
        {"program_folder_writable_by_everyone", false,
         [=](const Identity& who, const std::string& program) {
             trusted(who, program);
             ::chmod(program.c_str(), 0777);
         },
         Loads::Installed},
        {"program_folder_of_a_stranger", true,
         [=](const Identity& who, const std::string& program) {
             trusted(who, program);
             giveTo(program, kStranger, kStranger);
         },
         Loads::Installed},
        {"module_is_a_symlink", false,
         [=](const Identity& who, const std::string& program) {
             fs::create_directory(program + "/real");
             plantModule(program + "/real/zipglow_sound.so", 0755, who.player);
             fs::create_symlink("real/zipglow_sound.so", program + "/zipglow_sound.so");
         },
         Loads::Installed},
        {"module_is_a_fifo", false,
         [](const Identity&, const std::string& program) {
             ::mkfifo((program + "/zipglow_sound.so").c_str(), 0644);
         },
         Loads::Installed},
        {"nothing_trusted_anywhere", false,
         [](const Identity&, const std::string& program) {
             fs::remove((program + "/../lib/zipglow_sound.so"));
             plantModule(program + "/zipglow_sound", 0755, ::geteuid());
         },
         Loads::Nothing},
    };
    for (const Identity& who : identitiesToTry()) {
        for (const ModuleCase& c : cases) {
            SCOPED_TRACE(who.name + ": " + c.name);
            if (c.needsRoot && !who.hasOther) {
                continue;
            }
            TempFolder temp;
            const std::string program = temp / "program";
            const std::string installed = temp / "lib";
            fs::create_directories(program);
            fs::create_directories(installed);
            giveTo(program, who.player, who.group);
            plantModule(installed + "/zipglow_sound.so", 0644, ::geteuid());
            c.plant(who, program);
            const std::string expected = c.loads == Loads::BesideProgram ? program + "/zipglow_sound.so"
                                         : c.loads == Loads::Installed   ? installed + "/zipglow_sound.so"
                                                                         : "";
            runAs(who, [&] { EXPECT_EQ(soundModuleToLoad(program, installed), expected); });
        }
    }
}

}  // namespace
}  // namespace zipglow
