// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save store in folders where something was put in its way: symlinks, FIFOs and folders at the names
// it uses, folders other users can write to, symlinks of the player's and of others, folder names that
// are not UTF-8. Each case runs as root and as a normal user where this test may switch users (CI runs as
// root), in a child process that is stopped if anything waits forever.

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>

#include "run_as.h"
#include "save/save_store.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

namespace fs = std::filesystem;

std::string saveScoring(std::int32_t highScore) {
    GameState game;
    game.highScore = highScore;
    return saveText(game, Board());
}

mode_t modeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

fs::file_type typeOf(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type();
}

/// The folders of one case: the program folder and the player's home, both the player's.
struct Layout {
    Identity who;
    std::string program;
    std::string home;
    std::string user;
};

// Planting, done by root (or by a player who is not root, for the cases that need nobody else).
void plantFile(const std::string& path, const std::string& text, mode_t mode, uid_t owner) {
    writeFile(path, text);
    ::chmod(path.c_str(), mode);
    giveTo(path, owner, static_cast<gid_t>(-1));
}

void plantLink(const std::string& target, const std::string& path, uid_t owner) {
    fs::create_symlink(target, path);
    giveTo(path, owner, static_cast<gid_t>(-1));
}

void plantFifo(const std::string& path, uid_t owner) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0) << path;
    giveTo(path, owner, static_cast<gid_t>(-1));
}

void plantFolder(const std::string& path, mode_t mode, uid_t owner, gid_t group) {
    fs::create_directories(path);
    giveTo(path, owner, group);
    ::chmod(path.c_str(), mode);
}

// Debian's user private groups: the player's own group, named after them, with no one else in it.
bool hasPrivateGroup(const Identity& who) {
    const passwd* user = ::getpwuid(who.player);
    const group* own = user ? ::getgrgid(user->pw_gid) : nullptr;
    return own && std::strcmp(own->gr_name, user->pw_name) == 0 && !own->gr_mem[0];
}

// An access list on `folder` that lets `other` write there too, as `setfacl -m u:<other>:rwx` would
// make; false where the file system takes none.
bool letWrite(const std::string& folder, uid_t other) {
    struct Entry {
        std::uint16_t tag, permissions;
        std::uint32_t id;
    };
    struct {
        std::uint32_t version = 2;
        Entry entries[5];
    } list{2, {{0x01, 7, ~0u}, {0x02, 7, other}, {0x04, 5, ~0u}, {0x10, 7, ~0u}, {0x20, 5, ~0u}}};
    return ::setxattr(folder.c_str(), "system.posix_acl_access", &list, sizeof list, 0) == 0;
}

enum class Needs { Nothing, OtherUser, PrivateGroup };

struct PlantedCase {
    const char* name;
    Needs needs;
    /// Run by the parent before the store is made; false when the case cannot be set up here.
    std::function<bool(const Layout&)> plant;
    bool savesBesideProgram;
    SaveReadStatus loaded;
    /// Of the file that holds the save after a write.
    mode_t saveMode;
    /// Run as the player after the save was written.
    std::function<void(const Layout&)> after;
};

// What every case must show, as the player: where the save goes, what load() made of the planted
// things, a write that works and is read back, and the modes of what the store made.
void saveAndCheck(const PlantedCase& c, const Layout& at) {
    SaveStore store(at.program, at.user);
    const std::string save = (c.savesBesideProgram ? at.program : at.user) + "/save.dat";
    EXPECT_EQ(store.writePath(), save);
    EXPECT_EQ(store.load().status, c.loaded);
    ASSERT_EQ(store.write(saveScoring(9)), std::nullopt);
    EXPECT_EQ(readFile(save), saveScoring(9));
    EXPECT_EQ(modeOf(save), c.saveMode);
    SaveStore next(at.program, at.user);
    const SaveReadResult read = next.load();
    EXPECT_EQ(read.status, SaveReadStatus::Read);
    EXPECT_EQ(read.game.highScore, 9);
    if (!c.savesBesideProgram) {
        for (const std::string& folder : {at.home + "/.local", at.home + "/.local/share", at.user}) {
            EXPECT_EQ(modeOf(folder), 0700u) << folder;
        }
    }
    c.after(at);
}

std::vector<PlantedCase> plantedCases() {
    const auto nothing = [](const Layout&) {};
    // A save in a program folder that is not the player's own must be left there and never read.
    const auto otherSaveInProgramFolder = [](const Layout& at) {
        plantFile(at.program + "/save.dat", saveScoring(5), 0644, at.who.other);
        return true;
    };
    const auto otherSaveUntouched = [](const Layout& at) {
        EXPECT_EQ(readFile(at.program + "/save.dat"), saveScoring(5));
        EXPECT_EQ(namesIn(at.program), std::vector<std::string>{"save.dat"});
    };
    using S = SaveReadStatus;
    return {
        {"symlinks_at_the_old_temporary_names", Needs::Nothing,
         [](const Layout& at) {
             plantFile(at.home + "/victim", "the player's file", 0644, at.who.player);
             plantLink(at.home + "/victim", at.program + "/save.dat.new", at.who.player);
             plantLink(at.home + "/made-by-a-probe", at.program + "/save.dat.probe", at.who.player);
             return true;
         },
         true, S::NoSave, 0600,
         [](const Layout& at) {
             EXPECT_EQ(readFile(at.home + "/victim"), "the player's file");
             EXPECT_FALSE(fs::exists(at.home + "/made-by-a-probe"));
             EXPECT_EQ(typeOf(at.program + "/save.dat.new"), fs::file_type::symlink);
         }},
        {"fifos_at_the_old_temporary_names", Needs::Nothing,
         [](const Layout& at) {
             plantFifo(at.program + "/save.dat.new", at.who.player);
             plantFifo(at.program + "/save.dat.probe", at.who.player);
             return true;
         },
         true, S::NoSave, 0600,
         [](const Layout& at) {
             EXPECT_EQ(namesIn(at.program),
                       (std::vector<std::string>{"save.dat", "save.dat.new", "save.dat.probe"}));
         }},
        {"fifo_as_the_save", Needs::Nothing,
         [](const Layout& at) {
             plantFifo(at.program + "/save.dat", at.who.player);
             return true;
         },
         true, S::Unreadable, 0600,
         [](const Layout& at) {
             EXPECT_EQ(typeOf(at.program + "/save.dat.unreadable"), fs::file_type::fifo);
         }},
        {"fifo_as_the_per_user_save", Needs::Nothing,
         [](const Layout& at) {
             plantFolder(at.user, 0700, at.who.player, at.who.group);
             plantFifo(at.user + "/save.dat", at.who.player);
             return true;
         },
         true, S::NoSave, 0600,
         [](const Layout& at) { EXPECT_EQ(typeOf(at.user + "/save.dat"), fs::file_type::fifo); }},
        {"folder_as_the_save", Needs::Nothing,
         [](const Layout& at) {
             plantFolder(at.program + "/save.dat", 0755, at.who.player, at.who.group);
             plantFolder(at.program + "/save.dat/inside", 0755, at.who.player, at.who.group);
             return true;
         },
         true, S::Unreadable, 0600,
         [](const Layout& at) { EXPECT_TRUE(fs::is_directory(at.program + "/save.dat.unreadable/inside")); }},
        {"own_symlink_to_a_device", Needs::Nothing,
         [](const Layout& at) {
             plantLink("/dev/zero", at.program + "/save.dat", at.who.player);
             return true;
         },
         true, S::Unreadable, 0600,
         [](const Layout& at) {
             EXPECT_EQ(typeOf(at.program + "/save.dat.unreadable"), fs::file_type::symlink);
         }},
        {"own_symlink_to_own_file_is_kept", Needs::Nothing,
         [](const Layout& at) {
             plantFolder(at.home + "/Sync", 0700, at.who.player, at.who.group);
             plantFile(at.home + "/Sync/save.dat", saveScoring(7), 0640, at.who.player);
             plantLink("../home/Sync/save.dat", at.program + "/save.dat", at.who.player);
             return true;
         },
         true, S::Read, 0640,
         [](const Layout& at) {
             EXPECT_EQ(typeOf(at.program + "/save.dat"), fs::file_type::symlink);
             EXPECT_EQ(namesIn(at.program), std::vector<std::string>{"save.dat"});
             EXPECT_EQ(namesIn(at.home + "/Sync"), std::vector<std::string>{"save.dat"});
         }},
        {"others_symlink_to_own_file", Needs::OtherUser,
         [](const Layout& at) {
             plantFile(at.home + "/victim", saveScoring(7), 0644, at.who.player);
             plantLink(at.home + "/victim", at.program + "/save.dat", at.who.other);
             return true;
         },
         true, S::Unreadable, 0600,
         [](const Layout& at) {
             EXPECT_EQ(readFile(at.home + "/victim"), saveScoring(7));
             EXPECT_EQ(typeOf(at.program + "/save.dat"), fs::file_type::regular);
             EXPECT_EQ(typeOf(at.program + "/save.dat.unreadable"), fs::file_type::symlink);
         }},
        {"own_symlink_to_others_file", Needs::OtherUser,
         [](const Layout& at) {
             plantFile(at.home + "/theirs", saveScoring(7), 0666, at.who.other);
             plantLink(at.home + "/theirs", at.program + "/save.dat", at.who.player);
             return true;
         },
         true, S::Unreadable, 0600,
         [](const Layout& at) { EXPECT_EQ(readFile(at.home + "/theirs"), saveScoring(7)); }},
        {"replaced_save_keeps_its_mode", Needs::Nothing,
         [](const Layout& at) {
             plantFile(at.program + "/save.dat", saveScoring(7), 0640, at.who.player);
             return true;
         },
         true, S::Read, 0640, nothing},
        {"world_writable_program_folder", Needs::OtherUser,
         [=](const Layout& at) {
             ::chmod(at.program.c_str(), 0777);
             return otherSaveInProgramFolder(at);
         },
         false, S::NoSave, 0600, otherSaveUntouched},
        {"sticky_shared_program_folder", Needs::OtherUser,
         [=](const Layout& at) {
             ::chmod(at.program.c_str(), 01777);
             return otherSaveInProgramFolder(at);
         },
         false, S::NoSave, 0600, otherSaveUntouched},
        {"program_folder_writable_by_a_shared_group", Needs::OtherUser,
         [=](const Layout& at) {
             plantFolder(at.program, 0775, at.who.player, at.who.otherGroup);
             return otherSaveInProgramFolder(at);
         },
         false, S::NoSave, 0600, otherSaveUntouched},
        {"program_folder_of_another_user", Needs::OtherUser,
         [=](const Layout& at) {
             plantFolder(at.program, 0755, at.who.other, at.who.otherGroup);
             return otherSaveInProgramFolder(at);
         },
         false, S::NoSave, 0600, otherSaveUntouched},
        {"access_list_lets_another_user_write", Needs::OtherUser,
         [=](const Layout& at) { return letWrite(at.program, at.who.other) && otherSaveInProgramFolder(at); },
         false, S::NoSave, 0600, otherSaveUntouched},
        {"program_folder_writable_by_the_players_private_group", Needs::PrivateGroup,
         [](const Layout& at) {
             ::chmod(at.program.c_str(), 0775);
             return true;
         },
         true, S::NoSave, 0600, nothing},
    };
}

TEST(SaveStorePlantedTest, NothingPlantedRedirectsTheSaveHangsTheGameOrTurnsItsModes) {
    for (const Identity& who : identitiesToTry()) {
        for (const PlantedCase& c : plantedCases()) {
            SCOPED_TRACE(who.name + ": " + c.name);
            if ((c.needs == Needs::OtherUser && !who.hasOther) ||
                (c.needs == Needs::PrivateGroup && !hasPrivateGroup(who))) {
                continue;
            }
            TempFolder temp;
            const Layout at{who, temp / "program", temp / "home", temp / "home/.local/share/zipglow"};
            plantFolder(temp.root, 0755, who.player, who.group);
            plantFolder(at.program, 0755, who.player, who.group);
            plantFolder(at.home, 0700, who.player, who.group);
            if (!c.plant(at)) {
                std::cout << who.name << ": " << c.name << " not run: cannot be set up here\n";
                continue;
            }
            runAs(who, [&] { saveAndCheck(c, at); });
        }
    }
}

TEST(SaveStorePlantedTest, FolderNamesThatAreNotUtf8WorkLikeAnyOther) {
    struct Case {
        const char* name;
        std::string folder;
    };
    const Case cases[] = {
        {"gbk", "\xD3\xCE\xCF\xB7"},  // "game" in Chinese, as GBK bytes
        {"latin1", "caf\xE9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const std::string program = temp / (c.folder + "/program");
        const std::string user = temp / (c.folder + "/home/.local/share/zipglow");
        fs::create_directories(program);
        fs::create_directory(temp / "elsewhere");
        const fs::path startedIn = fs::current_path();
        fs::current_path(temp / "elsewhere");

        for (const std::string& folder : {program, temp / "gone"}) {
            SaveStore store(folder, user);
            EXPECT_EQ(store.load().status, SaveReadStatus::NoSave);
            ASSERT_EQ(store.write(saveScoring(3)), std::nullopt);
            EXPECT_EQ(store.writePath(), (folder == program ? program : user) + "/save.dat");
            EXPECT_EQ(SaveStore(folder, user).load().game.highScore, 3);
        }
        EXPECT_EQ(namesIn(program), std::vector<std::string>{"save.dat"});
        EXPECT_EQ(namesIn(temp / "elsewhere"), std::vector<std::string>{})
            << "nothing through relative names";
        fs::current_path(startedIn);
    }
}

}  // namespace
}  // namespace zipglow
