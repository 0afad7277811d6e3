// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/save_store.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

#include "save_fixture.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

namespace fs = std::filesystem;

// Checks by trying, not by reading permission bits, since root can create files whatever the bits
// say: it creates an empty file named probe, removes it and returns true; when the open fails
// nothing is made and the answer is false.
bool takesNewFiles(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    if (!std::ofstream(probe)) {
        return false;
    }
    fs::remove(probe);
    return true;
}

// Makes a folder refuse new files for as long as it lives: permission bits first, and, since root
// ignores those, the immutable flag where the file system and the privileges allow it.
class ReadOnlyFolder {
  public:
    // Write permission is dropped first; the probe then shows whether that was enough, and only
    // when the folder still takes files (as it does for root) is the immutable flag also set.
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        if (takesNewFiles(folder_)) {
            makeImmutable(folder_, true);
        }
    }
    // The flag is cleared before the permissions are put back, because an immutable folder refuses
    // even a change of its mode; the full owner bits let the temporary folder be removed
    // afterwards.
    ~ReadOnlyFolder() {
        makeImmutable(folder_, false);
        fs::permissions(folder_, fs::perms::owner_all);
    }
    // Probes again rather than trusting the calls above, so a file system or user for which
    // neither step worked reports false and the test can skip.
    bool works() const { return !takesNewFiles(folder_); }

  private:
    fs::path folder_;
};

// Lets no file grow past `bytes` while it lives, so that a write stops midway as on a full disk or quota,
// with no privileges needed.
class FileSizeLimit {
  public:
    // SIGXFSZ is ignored so that crossing the limit makes the write fail with an error instead of
    // killing the test process. Only the soft limit is lowered, so the destructor can raise it
    // back without privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // Copies are refused so that the saved limit and handler are put back exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// Each test starts with an empty program folder and no user folder at all. The regular file named
// file lets impossible point beneath a file, where no folder can ever be made.
class SaveStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(program);
        writeFile(temp / "file", "not a folder");
    }

    TempFolder temp;
    const std::string program = temp / "program";
    const std::string user = temp / "home/.local/share/zipglow";
    // A folder no one can create, not even root.
    const std::string impossible = temp / "file/bin";
};

// The program folder takes files, so the save lands beside the program, only save.dat is left
// there, and the per-user folder is never created.
TEST_F(SaveStoreTest, SavesInTheProgramFolderWhenItTakesFiles) {
    SaveStore store(program, user);
    EXPECT_EQ(store.writePath(), program + "/save.dat");
    ASSERT_EQ(store.write(saveScoring(1500)), std::nullopt);

    EXPECT_EQ(highScoreRead(store), 1500);
    EXPECT_EQ(namesIn(program), std::vector<std::string>{"save.dat"});
    EXPECT_FALSE(fs::exists(user));
}

// Two ways the program folder can refuse: a path beneath a regular file, and a folder that does
// not exist. Removing home after each round makes the second round create the user folder again.
TEST_F(SaveStoreTest, FallsBackToTheUserFolderWhenTheProgramFolderTakesNoFiles) {
    for (const std::string& folder : {impossible, temp / "uninstalled"}) {
        SCOPED_TRACE(folder);
        SaveStore store(folder, user);
        EXPECT_EQ(store.writePath(), user + "/save.dat");
        ASSERT_EQ(store.write(saveScoring(700)), std::nullopt);  // creates the user folder and its parents
        EXPECT_EQ(highScoreRead(store), 700);
        fs::remove_all(temp / "home");
    }
}

// With the program folder also given as the third argument, the store writes for the player
// although the program folder is writable, ignores the save already there and leaves it unchanged.
TEST_F(SaveStoreTest, AnInstalledCopySavesForThePlayerEvenWhereItCouldWriteBesideItself) {
    writeFile(program + "/save.dat", saveScoring(1));
    SaveStore store(program, user, program);
    EXPECT_EQ(store.writePath(), user + "/save.dat");
    EXPECT_EQ(store.load().status, SaveReadStatus::NoSave) << "a save beside a shared copy is no player's";
    ASSERT_EQ(store.write(saveScoring(2)), std::nullopt);
    EXPECT_EQ(highScoreRead(store), 2);
    EXPECT_EQ(readFile(program + "/save.dat"), saveScoring(1));
    EXPECT_EQ(namesIn(program), std::vector<std::string>{"save.dat"});
}

// readPath is asked again after the program folder gains a save, so the choice between the two
// folders is made anew on each call rather than fixed when the store is made.
TEST_F(SaveStoreTest, ReadsTheProgramFoldersSaveFirstAndTheUserFoldersOtherwise) {
    fs::create_directories(user);
    writeFile(user + "/save.dat", saveScoring(2));
    SaveStore store(program, user);
    EXPECT_EQ(store.readPath(), user + "/save.dat");
    EXPECT_EQ(highScoreRead(store), 2);

    writeFile(program + "/save.dat", saveScoring(1));
    EXPECT_EQ(store.readPath(), program + "/save.dat");
    EXPECT_EQ(highScoreRead(store), 1);
}

// The program folder holds a save but refuses new files: the first store reads that save and must
// write to the user folder, and a later store must then prefer the user folder's save.
TEST_F(SaveStoreTest, ReadOnlyProgramFolderGivesItsSaveUntilTheUserFolderHasOne) {
    writeFile(program + "/save.dat", saveScoring(1));
    ReadOnlyFolder readOnly(program);
    if (!readOnly.works()) {
        GTEST_SKIP() << "no way to make a folder refuse files here";
    }
    SaveStore first(program, user);
    EXPECT_EQ(highScoreRead(first), 1);
    ASSERT_EQ(first.write(saveScoring(2)), std::nullopt);

    // Otherwise the old save in the program folder would come back at every start.
    SaveStore next(program, user);
    EXPECT_EQ(next.readPath(), user + "/save.dat");
    EXPECT_EQ(highScoreRead(next), 2);
}

// Run for a writable program folder and for the fallback. The first load leaves an empty regular
// file at writePath, and the second load still says NoSave, so an empty file counts as no save
// rather than as an unreadable one.
TEST_F(SaveStoreTest, MissingSaveIsNoSaveAndLeavesAnEmptyOneWhereSavesGo) {
    for (const std::string& folder : {program, impossible}) {
        SCOPED_TRACE(folder);
        SaveStore store(folder, user);
        EXPECT_EQ(store.load().status, SaveReadStatus::NoSave);
        EXPECT_EQ(readFile(store.writePath()), "");
        EXPECT_TRUE(fs::is_regular_file(store.writePath()));
        EXPECT_EQ(store.load().status, SaveReadStatus::NoSave);
    }
}

// Traced: the first bad save goes to .unreadable, which is free; for the second, .unreadable and
// the hand-made .unreadable.1 are taken, so it goes to .unreadable.2. The third load finds no
// save.dat, says NoSave and clears keptAsidePath.
TEST_F(SaveStoreTest, UnreadableSaveIsKeptAsideNeverOverAnOlderOne) {
    SaveStore store(program, user);
    const std::string save = program + "/save.dat";
    const std::vector<std::string> kept = {save + ".unreadable", save + ".unreadable.1",
                                           save + ".unreadable.2"};
    writeFile(kept[1], "kept by hand");
    for (const char* bad : {"first bad save", "second bad save"}) {
        writeFile(save, bad);
        EXPECT_EQ(store.load(), (SaveReadResult{SaveReadStatus::Unreadable, {}}));
    }
    EXPECT_EQ(store.keptAsidePath(), kept[2]);
    EXPECT_EQ(readFile(kept[0]), "first bad save");
    EXPECT_EQ(readFile(kept[1]), "kept by hand");
    EXPECT_EQ(readFile(kept[2]), "second bad save");

    EXPECT_EQ(store.load().status, SaveReadStatus::NoSave);
    EXPECT_EQ(store.keptAsidePath(), "");
}

TEST_F(SaveStoreTest, WriteSwapsInTheWholeNewSaveAndLeavesNothingElse) {
    SaveStore store(program, user);
    ASSERT_EQ(store.write(saveScoring(1)), std::nullopt);
    // Opened before the second write, so it holds the first save's file.
    std::ifstream before(store.writePath(), std::ios::binary);

    ASSERT_EQ(store.write(saveScoring(2)), std::nullopt);
    // A reader that opened the old save still sees all of it: the file was replaced, not rewritten.
    std::ostringstream seenBefore;
    seenBefore << before.rdbuf();
    EXPECT_EQ(seenBefore.str(), saveScoring(1));
    EXPECT_EQ(readFile(store.writePath()), saveScoring(2));
    EXPECT_EQ(namesIn(program), std::vector<std::string>{"save.dat"});
}

// Three ways a second write can fail. oldSaveRemains is false where spoiling removed the old save
// itself. The temporary-file check runs only where the program folder still exists, and the user
// folder must stay absent because a failed write does not fall back.
TEST_F(SaveStoreTest, FailedWriteReportsWhyAndKeepsTheOldSave) {
    const std::string save = program + "/save.dat";
    std::optional<FileSizeLimit> sizeLimit;
    struct Case {
        const char* name;
        std::function<void()> spoil;
        bool oldSaveRemains;
    };
    const Case cases[] = {
        {"program_folder_vanished", [&] { fs::remove_all(program); }, false},
        {"save_is_a_folder", [&] { fs::remove(save), fs::create_directories(save + "/inside"); }, false},
        {"cut_off_midway", [&] { sizeLimit.emplace(16); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit is lifted before the first write, or a limit left by the previous case would
        // cut that write off too.
        sizeLimit.reset();
        fs::remove_all(program);
        fs::create_directory(program);
        SaveStore store(program, user);
        ASSERT_EQ(store.write(saveScoring(1)), std::nullopt);
        c.spoil();

        const std::optional<std::string> failure = store.write(saveScoring(2));
        ASSERT_TRUE(failure.has_value());
        EXPECT_FALSE(failure->empty());
        EXPECT_EQ(store.writePath(), save);
        if (c.oldSaveRemains) {
            EXPECT_EQ(readFile(save), saveScoring(1));
        }
        if (fs::is_directory(program)) {
            EXPECT_EQ(namesIn(program), std::vector<std::string>{"save.dat"}) << "no temporary file left";
        }
        EXPECT_FALSE(fs::exists(user));
    }
}

TEST_F(SaveStoreTest, AWriteCutOffMidwayIsReportedInPlainWords) {
    SaveStore store(program, user);
    const FileSizeLimit sizeLimit(16);
    // A 16-byte limit cuts the write off; the message is the system's text for the file-too-large
    // error, and neither a save nor a temporary file is left.
    EXPECT_EQ(store.write(saveScoring(2)), "File too large");
    EXPECT_EQ(namesIn(program), std::vector<std::string>{});
}

// The folder holding the save, renamed while the game runs and a symlink to somewhere else put in its
// place, still gets the save.
TEST_F(SaveStoreTest, AFolderSwappedWhileTheGameRunsCannotSendTheSaveElsewhere) {
    // The second write is expected to land in the renamed folder, and nothing appears under the
    // symlink, so the store cannot be finding the folder again by its path.
    SaveStore store(program, user);
    ASSERT_EQ(store.write(saveScoring(1)), std::nullopt);
    fs::create_directory(temp / "elsewhere");
    fs::rename(program, temp / "moved");
    fs::create_directory_symlink(temp / "elsewhere", program);
    ASSERT_EQ(store.write(saveScoring(2)), std::nullopt);
    EXPECT_EQ(readFile(temp / "moved/save.dat"), saveScoring(2));
    EXPECT_EQ(namesIn(temp / "elsewhere"), std::vector<std::string>{});
}

// Trailing slashes on the folder and a leading one on the name collapse to one separator; the root
// stays a single slash; an empty folder gives the name alone.
TEST(JoinProgramPathTest, PutsExactlyOneSeparatorBetween) {
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
    };
    const Case cases[] = {
        {"/opt/zipglow", "save.dat", "/opt/zipglow/save.dat"},
        {"/opt/zipglow/", "save.dat", "/opt/zipglow/save.dat"},
        {"/opt/zipglow//", "save.dat", "/opt/zipglow/save.dat"},
        {"/opt/zipglow", "/save.dat", "/opt/zipglow/save.dat"},
        {"/", "save.dat", "/save.dat"},
        {"games", "save.dat", "games/save.dat"},
        {"", "save.dat", "save.dat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(joinProgramPath(c.folder, c.name), c.joined)
            << '"' << c.folder << "\" + \"" << c.name << '"';
    }
}

}  // namespace
}  // namespace zipglow
