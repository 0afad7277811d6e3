// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which sound module may be loaded: code only from files no one but the player or root could have put
// there.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <elf.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "run_as.h"
#include "sound/sound_module.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

namespace fs = std::filesystem;

// Not in any user database: someone else on the machine, neither the player nor root.
constexpr uid_t kStranger = 4343;

// Which folder a case expects soundModuleToLoad to answer with: the program's own, the installed
// one, or neither, which the test expects as an empty path.
enum class Loads { BesideProgram, Installed, Nothing };

// One setup of the program folder; a case whose needsRoot is set hands files to root or to
// kStranger, which changing an owner needs privileges for, so it is skipped for an identity whose
// hasOther is false.
struct ModuleCase {
    const char* name;
    bool needsRoot;
    /// Plants what the case needs in `program`, run by the parent.
    std::function<void(const Identity&, const std::string& program)> plant;
    Loads loads;
};

// A copy of the real module as built: only a whole shared object of this machine's kind is ever taken.
void plantModule(const std::string& path, mode_t mode, uid_t owner) {
    // Overwriting lets a good copy replace a file already at `path`, as OnlyTheModuleThisBuildMade
    // does to a damaged installed module; the chmod that follows sets the mode exactly, whatever
    // copy_file carried over from the build's file.
    fs::copy_file(ZIPGLOW_SOUND_MODULE_FILE, path, fs::copy_options::overwrite_existing);
    ::chmod(path.c_str(), mode);
    giveTo(path, owner, static_cast<gid_t>(-1));
}

// Each case gets a fresh program folder owned by the identity's player and group, plus a good
// module in the installed folder, before its own plant runs. The expectations give the rule: the
// module beside the program is taken only when it is a regular file of exactly that name, not
// writable by everyone and owned by the player or root, in a folder that is also so kept.
// Otherwise the installed one is taken, and when nothing qualifies anywhere, nothing is.
TEST(SoundModuleTest, OnlyByItsFullNameFromFoldersNoOneElseCanChange) {
    // The plant every folder case starts from, so that only the folder differs from the accepted
    // beside_the_program case.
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
             // Names close to the module's, with no extension, in a subfolder, with a lib prefix
             // or a version suffix, none of which counts as the module.
             fs::create_directory(program + "/haswell");
             for (const char* name : {"zipglow_sound", "haswell/zipglow_sound.so", "libzipglow_sound.so",
                                      "zipglow_sound.so.1"}) {
                 plantModule(program + "/" + name, 0755, who.player);
             }
         },
         Loads::Installed},
        {"module_writable_by_everyone", false,
         [](const Identity& who, const std::string& program) {
             // Mode 0777 lets anyone write the file.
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
             // The module itself is the trusted one; only the folder is opened to everyone after
             // it is planted.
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
             // The link is relative and points at a good module inside the program folder, yet a
             // symlink is refused all the same.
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
             // The same path as `installed`, reached from the program folder; with it gone and
             // only a stem-named file left, nothing may be loaded.
             fs::remove((program + "/../lib/zipglow_sound.so"));
             plantModule(program + "/zipglow_sound", 0755, ::geteuid());
         },
         Loads::Nothing},
    };
    for (const Identity& who : identitiesToTry()) {
        for (const ModuleCase& c : cases) {
            SCOPED_TRACE(who.name + ": " + c.name);
            // Skipped cases would need to give files to an owner other than the running user.
            if (c.needsRoot && !who.hasOther) {
                continue;
            }
            TempFolder temp;
            const std::string program = temp / "program";
            const std::string installed = temp / "lib";
            fs::create_directories(program);
            fs::create_directories(installed);
            giveTo(program, who.player, who.group);
            // Mode 0644 and the running user as owner: the fallback every Installed case expects.
            plantModule(installed + "/zipglow_sound.so", 0644, ::geteuid());
            c.plant(who, program);
            const std::string expected = c.loads == Loads::BesideProgram ? program + "/zipglow_sound.so"
                                         : c.loads == Loads::Installed   ? installed + "/zipglow_sound.so"
                                                                         : "";
            // Asked inside runAs for `who`, with the expectation checked there as well.
            runAs(who, [&] { EXPECT_EQ(soundModuleToLoad(program, installed), expected); });
        }
    }
}

// The loader maps the module's segments from the file: one cut short crashed the game (SIGBUS) at the
// board, and one of another machine or word size cannot be loaded at all. Either leaves the game silent,
// or takes the installed module, as a missing one does.
TEST(SoundModuleTest, NeverOneCutShortOrOfAnotherKind) {
    const std::string whole = readFile(ZIPGLOW_SOUND_MODULE_FILE);
    // Larger than the biggest cut below, so every cut is truly shorter than the file.
    ASSERT_GT(whole.size(), 9000U);
    struct Changed {
        std::string name;
        std::string bytes;
    };
    std::vector<Changed> changes;
    // From empty up through 63 and 64 bytes, one short of and exactly sizeof(Elf64_Ehdr), then
    // cuts further into the file.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{3}, std::size_t{16}, std::size_t{63}, std::size_t{64}, std::size_t{120},
          std::size_t{1000}, std::size_t{4096}, std::size_t{9000}}) {
        changes.push_back({"cut to " + std::to_string(size) + " bytes", whole.substr(0, size)});
    }
    // Each patched copy differs from the good module by a single byte.
    const auto patched = [&](std::size_t at, char byte) {
        std::string bytes = whole;
        bytes[at] = byte;
        return bytes;
    };
    changes.push_back(
        {"other word size", patched(EI_CLASS, whole[EI_CLASS] == ELFCLASS64 ? ELFCLASS32 : ELFCLASS64)});
    changes.push_back(
        {"other byte order", patched(EI_DATA, whole[EI_DATA] == ELFDATA2LSB ? ELFDATA2MSB : ELFDATA2LSB)});
    // Flips one bit of the first byte of e_machine, which sits at the same offset in 32- and
    // 64-bit headers.
    changes.push_back(
        {"other machine", patched(offsetof(Elf64_Ehdr, e_machine),
                                  static_cast<char>(whole[offsetof(Elf64_Ehdr, e_machine)] ^ 0x40))});
    changes.push_back({"not a shared object", patched(offsetof(Elf64_Ehdr, e_type), ET_EXEC)});
    // Byte 1 belongs to the ELF magic, so the file no longer starts as ELF.
    changes.push_back({"not ELF", patched(1, 'X')});
    for (const Changed& change : changes) {
        SCOPED_TRACE(change.name);
        TempFolder temp;
        const std::string program = temp / "program";
        fs::create_directories(program);
        writeFile(program + "/zipglow_sound.so", change.bytes);
        // The installed folder does not exist, so refusing the changed module must leave the
        // answer empty.
        EXPECT_EQ(soundModuleToLoad(program, temp / "nowhere"), "");
    }
    TempFolder temp;
    fs::create_directories(temp / "program");
    plantModule(temp / "program/zipglow_sound.so", 0755, ::geteuid());
    // The unchanged module in the same layout is taken, showing that the refusals above come from
    // the changes.
    EXPECT_EQ(soundModuleToLoad(temp / "program", temp / "nowhere"), temp / "program/zipglow_sound.so");
}

/// Where the section `name` of the ELF object `bytes` starts in the file, or 0.
std::size_t sectionOffset(const std::string& bytes, const std::string& name) {
    // The header is read as 64-bit ELF in the host's byte order; the section headers then sit at
    // e_shoff, one Elf64_Shdr apart.
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    const auto section = [&](std::size_t index) {
        Elf64_Shdr entry;
        std::memcpy(&entry, bytes.data() + header.e_shoff + index * sizeof entry, sizeof entry);
        return entry;
    };
    // Section names are offsets into the table that e_shstrndx picks.
    const Elf64_Shdr names = section(header.e_shstrndx);
    for (std::size_t index = 0; index < header.e_shnum; ++index) {
        const Elf64_Shdr entry = section(index);
        // Comparing the terminating NUL too means ".text" does not match ".text.startup". Offset 0
        // holds the ELF header, so no section's data starts there and 0 can mean none was found.
        if (bytes.compare(names.sh_offset + entry.sh_name, name.size() + 1, name.c_str(), name.size() + 1) ==
            0) {
            return entry.sh_offset;
        }
    }
    return 0;
}

// A module whose code or relocations were overwritten on the disk is still whole, and crashed the game at
// the board (SIGILL, SIGSEGV): only what this build made is loaded, stripped or not, beside the program or
// installed.
TEST(SoundModuleTest, OnlyTheModuleThisBuildMade) {
    const std::string whole = readFile(ZIPGLOW_SOUND_MODULE_FILE);
    struct Damage {
        const char* name;
        const char* section;
        bool loads;
    };
    for (const Damage& damage :
         {Damage{"code overwritten", ".text", false}, Damage{"relocations overwritten", ".rela.dyn", false},
          Damage{"a note no loader reads", ".comment", true}}) {
        SCOPED_TRACE(damage.name);
        // XOR with 0x5a changes each of the first 16 bytes of the section while the file keeps its
        // size, so it is still whole.
        const std::size_t at = sectionOffset(whole, damage.section);
        ASSERT_GT(at, 0U) << damage.section;
        std::string bytes = whole;
        for (std::size_t index = at; index < at + 16; ++index) {
            bytes[index] = static_cast<char>(bytes[index] ^ 0x5a);
        }
        TempFolder temp;
        fs::create_directories(temp / "program");
        fs::create_directories(temp / "installed");
        // With the same damaged copy in both places, a refused module leaves nothing to load.
        writeFile(temp / "program/zipglow_sound.so", bytes);
        writeFile(temp / "installed/zipglow_sound.so", bytes);
        EXPECT_EQ(soundModuleToLoad(temp / "program", temp / "installed"),
                  damage.loads ? temp / "program/zipglow_sound.so" : "");
        // A good installed module now stands behind the damaged one, so a refusal falls through to
        // it.
        plantModule(temp / "installed/zipglow_sound.so", 0755, ::geteuid());
        EXPECT_EQ(soundModuleToLoad(temp / "program", temp / "installed"),
                  damage.loads ? temp / "program/zipglow_sound.so" : temp / "installed/zipglow_sound.so")
            << "the installed module, when it is this build's";
    }
    TempFolder temp;
    fs::create_directories(temp / "program");
    const std::string stripped = temp / "program/zipglow_sound.so";
    const std::string command = "strip -o '" + stripped + "' '" + ZIPGLOW_SOUND_MODULE_FILE + "'";
    if (std::system(command.c_str()) != 0) {
        GTEST_SKIP() << "no strip to try a stripped module with";
    }
    // Checks that strip really removed something, so the file tried differs from the build's.
    ASSERT_LT(fs::file_size(stripped), whole.size());
    EXPECT_EQ(soundModuleToLoad(temp / "program", temp / "nowhere"), stripped) << "as the package strips it";
}

}  // namespace
}  // namespace zipglow
