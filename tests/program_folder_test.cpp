// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the running program and the player's data are, and which sound module may be loaded: paths as
// bytes, and code only from files no one but the player or root could have put there.

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/program_folder.h"
#include "platform/sound_module.h"
#include "run_as.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

namespace fs = std::filesystem;

// "Game" in Chinese as GBK bytes: a folder name that is not valid UTF-8.
const std::string kGbkName = "\xD3\xCE\xCF\xB7";

TEST(ProgramFolderTest, IsTheLinkedProgramsFolderAsBytes) {
    TempFolder temp;
    const std::string folder = temp / kGbkName;
    fs::create_directory(folder);
    writeFile(folder + "/zipglow", "");
    fs::create_symlink(folder + "/zipglow", temp / "absolute");
    fs::create_symlink(kGbkName + "/zipglow", temp / "relative");
    EXPECT_EQ(programFolderOf(temp / "absolute"), folder);
    EXPECT_EQ(programFolderOf(temp / "relative"), "") << "never a relative path";
    EXPECT_EQ(programFolderOf(temp / "missing"), "");
    EXPECT_EQ(programFolderOf(), fs::read_symlink("/proc/self/exe").parent_path().string());
}

/// Sets an environment variable, or unsets it for nullopt, until the end of the scope.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        set(value);
    }
    ~ScopedVariable() { set(old_); }

  private:
    void set(const std::optional<std::string>& value) {
        value ? ::setenv(name_, value->c_str(), 1) : ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PerUserDataFolderTest, FromTheEnvironmentAsBytesAndOnlyWhenAbsolute) {
    const passwd* user = ::getpwuid(::geteuid());
    const std::string fromDatabase = user ? std::string(user->pw_dir) + "/.local/share/zipglow" : "";
    const std::string gbkHome = "/home/" + kGbkName;
    struct Case {
        const char* name;
        std::optional<std::string> dataHome, home;
        std::string folder;
    };
    const Case cases[] = {
        {"data_home", "/data", gbkHome, "/data/zipglow"},
        {"relative_data_home", "data", gbkHome, gbkHome + "/.local/share/zipglow"},
        {"home_only", std::nullopt, gbkHome, gbkHome + "/.local/share/zipglow"},
        {"relative_home", std::nullopt, "home", fromDatabase},
        {"neither", std::nullopt, std::nullopt, fromDatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(perUserDataFolder(), c.folder);
    }
}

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
