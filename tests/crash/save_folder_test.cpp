// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving at a quit into a folder that cannot take the save: a full file system, and a program folder that
// is really read-only. The file systems are mounted in a mount namespace of this test process alone, so
// they vanish with it however it ends; without the privileges for that, the tests skip (the /dev/full and
// immutable-folder cases of save_store_test stand in).

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "fake_platform.h"
#include "flow/game.h"
#include "program_runs.h"
#include "save/save_format.h"
#include "save/save_store.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

namespace fs = std::filesystem;
using Kind = FakePlatform::Kind;

// Empty when this process now has mounts of its own; otherwise why not.
std::string enterOwnMountNamespace() {
    if (::unshare(CLONE_NEWNS) != 0) {
        return std::string("unshare: ") + std::strerror(errno);
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("making mounts private: ") + std::strerror(errno);
    }
    return {};
}

/// A mount over `target`, taken away again before the folder that holds it is removed.
class Mount {
  public:
    Mount(const std::string& source, const std::string& target, const char* type, unsigned long flags,
          const std::string& options)
        : target_(target) {
        mounted_ = ::mount(source.c_str(), target.c_str(), type, flags, options.c_str()) == 0;
        if (!mounted_) {
            failure_ = "mount " + target + ": " + std::strerror(errno);
        }
    }
    ~Mount() {
        if (mounted_) {
            ::umount2(target_.c_str(), MNT_DETACH);
        }
    }
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;

    /// Changes the flags of the mount, as `mount -o remount` does.
    void remount(unsigned long flags) {
        if (mounted_ && ::mount(nullptr, target_.c_str(), nullptr, MS_REMOUNT | flags, nullptr) != 0) {
            failure_ = "remount " + target_ + ": " + std::strerror(errno);
        }
    }
    /// Empty when mounted as asked; otherwise why not.
    const std::string& failure() const { return failure_; }

  private:
    std::string target_;
    bool mounted_ = false;
    std::string failure_;
};

// A game saved in a stage with one pair left, so that a restart shows it again.
std::string oldSave() {
    GameState game;
    game.highScore = 4321;
    game.score = 321;
    game.stage = 2;
    const Board board = boardFrom({"..........", "..........", "..........", "..........", "..........",
                                   "..........", "..........", "..........", "3.........", "1145......"});
    return saveText(game, board);
}

class SaveFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        const std::string why = enterOwnMountNamespace();
        if (!why.empty()) {
            GTEST_SKIP() << "no mounts of this test's own here (" << why << "); the disk-full and read-only "
                         << "cases of save_store_test cover the same paths";
        }
        platform = platformIn(temp);
    }

    /// A new start of the program over the same folders.
    Game& restart() { return runs.restart(); }

    TempFolder temp;
    FakePlatform platform;
    ProgramRuns runs{platform};
};

// Fills the file system under `folder` with data until it takes no more.
void fillWithData(const std::string& folder) {
    std::ofstream filler(folder + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

// Creates empty files under `folder` until the file system has no file left to give.
void fillWithFiles(const std::string& folder) {
    for (int number = 0; std::ofstream(folder + "/filler." + std::to_string(number)); ++number) {
    }
}

TEST_F(SaveFolderTest, AFullFileSystemIsToldToThePlayerAndTheOldSaveKept) {
    struct Case {
        const char* name;
        const char* options;
        std::function<void(const std::string&)> fill;
    };
    const Case cases[] = {
        // A new tmpfs is writable by everyone unless told otherwise, and then no place for a save.
        {"no_space_for_data", "size=64k,mode=755", fillWithData},
        {"no_file_left", "size=1m,nr_inodes=16,mode=755", fillWithFiles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mount disk("zipglow-test", platform.folder, "tmpfs", 0, c.options);
        ASSERT_EQ(disk.failure(), "");
        const std::string saveDat = platform.folder + "/save.dat";
        writeFile(saveDat, oldSave());
        Game& game = restart();
        ASSERT_EQ(game.state().highScore, 4321) << "the old save was read";
        c.fill(platform.folder);

        platform.okAnswers = {true, false};  // quit, then stay when the save fails
        EXPECT_FALSE(game.requestClose());
        const auto asked = platform.callsOf(Kind::AskOkCancel);
        ASSERT_EQ(asked.size(), 2u);
        ASSERT_EQ(asked[1].arguments.size(), 2u) << asked[1].text;
        EXPECT_EQ(asked[1].arguments[0], saveDat);
        EXPECT_NE(asked[1].arguments[1].find("磁盘空间已满"), std::string::npos)
            << "the disk is full, in the player's words" << asked[1].arguments[1];
        EXPECT_EQ(readFile(saveDat), oldSave());
        for (const std::string& name : namesIn(platform.folder)) {
            EXPECT_FALSE(name.starts_with("save.dat.new")) << "temporary file left: " << name;
        }
        EXPECT_FALSE(fs::exists(platform.userFolder)) << "the save was not put anywhere else";

        platform.okAnswers = {true, true};  // quit, then leave without saving
        EXPECT_TRUE(game.requestClose());
        EXPECT_EQ(readFile(saveDat), oldSave());
    }
}

TEST_F(SaveFolderTest, AReadOnlyProgramFolderLeavesItsSaveAndSavesForThePlayer) {
    const std::string programSave = platform.folder + "/save.dat";
    const std::string userSave = platform.userFolder + "/save.dat";
    enum class Lock { ReadOnlyMount, ImmutableFolder };
    for (const Lock lock : {Lock::ReadOnlyMount, Lock::ImmutableFolder}) {
        SCOPED_TRACE(lock == Lock::ReadOnlyMount ? "read-only mount" : "immutable folder");
        fs::remove_all(platform.userFolder);
        writeFile(programSave, oldSave());
        std::unique_ptr<Mount> readOnly;
        if (lock == Lock::ReadOnlyMount) {
            readOnly = std::make_unique<Mount>(platform.folder, platform.folder, nullptr, MS_BIND, "");
            readOnly->remount(MS_BIND | MS_RDONLY);
            ASSERT_EQ(readOnly->failure(), "");
        } else if (const std::string failure = makeImmutable(platform.folder, true); !failure.empty()) {
            std::cout << "immutable folder case not run: " << failure << "\n";
            continue;
        }

        Game& first = restart();
        ASSERT_TRUE(first.screen().btResume) << "the game in the program folder's save comes back";
        first.clickResume();
        first.clickCell(90);  // the pair of 1s: the stage ends and is lost
        platform.okAnswers = {true, true};
        EXPECT_TRUE(first.requestClose());

        EXPECT_EQ(readFile(userSave), saveText(first.state(), first.board()));
        EXPECT_EQ(readFile(programSave), oldSave()) << "the program folder is left as it was";
        EXPECT_EQ(namesIn(platform.folder), std::vector<std::string>{"save.dat"});
        Game& second = restart();
        EXPECT_EQ(saveText(second.state(), second.board()), readFile(userSave))
            << "the player's own save comes back";

        if (lock == Lock::ImmutableFolder) {
            makeImmutable(platform.folder, false);
        }
        readOnly.reset();
    }
}

}  // namespace
}  // namespace zipglow
