// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save store on Windows: where the save goes, how it is replaced, and what is kept aside.

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "save/save_store.h"
#include "save_fixture.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

namespace fs = std::filesystem;

// Sets the last-written time of `path` to `age` ago.
void makeOlder(const fs::path& path, std::chrono::seconds age) {
    // Opened with write-attribute access only, and only the last-written time is set, with
    // creation and access times left as they are. FILETIME counts 100-nanosecond ticks, so 120
    // seconds become 1,200,000,000 ticks taken off the current time.
    const HANDLE file = ::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A failed assertion here returns only from makeOlder; the calling test still goes on.
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER time{};
    time.LowPart = now.dwLowDateTime;
    time.HighPart = now.dwHighDateTime;
    time.QuadPart -= static_cast<unsigned long long>(age.count()) * 10'000'000ULL;
    const FILETIME then{time.LowPart, time.HighPart};
    ::SetFileTime(file, nullptr, nullptr, &then);
    ::CloseHandle(file);
}

// A usable program folder gets the save: the first load leaves an empty save.dat there, two writes
// leave only the newer save, and the per-user folder is never made.
TEST(SaveStoreWindowsTest, KeepsTheSaveBesideTheProgramInTheFolderOfThePlayersOwn) {
    TempFolder program;
    TempFolder user;
    SaveStore store(program.root.string(), user / "ZipGlow");
    EXPECT_EQ(store.writePath(), program / "save.dat");

    EXPECT_EQ(store.load().status, SaveReadStatus::NoSave);
    EXPECT_EQ(namesIn(program.root.string()), std::vector<std::string>{"save.dat"});
    EXPECT_EQ(readFile(program / "save.dat"), "");

    ASSERT_EQ(store.write(saveScoring(1500)), std::nullopt);
    ASSERT_EQ(store.write(saveScoring(2500)), std::nullopt);
    EXPECT_EQ(highScoreRead(store), 2500);
    // The replacement leaves nothing beside the save, and the per-user folder is never made.
    EXPECT_EQ(namesIn(program.root.string()), std::vector<std::string>{"save.dat"});
    EXPECT_FALSE(fs::exists(user.root / "ZipGlow"));
}

// An empty, a relative and a missing program folder all send the save to the per-user folder,
// joined with a backslash.
TEST(SaveStoreWindowsTest, UsesThePerUserFolderForAProgramFolderItCannotUse) {
    TempFolder user;
    for (const std::string& programFolder :
         {std::string(), std::string("relative\\folder"), std::string("C:\\no\\such\\folder")}) {
        SCOPED_TRACE(programFolder);
        SaveStore store(programFolder, user / "ZipGlow");
        EXPECT_EQ(store.writePath(), user / "ZipGlow\\save.dat");
        ASSERT_EQ(store.write(saveScoring(700)), std::nullopt);
        EXPECT_EQ(highScoreRead(store), 700);
    }
}

// The folder at the save's name, holding one file, makes the write fail with a message; nothing
// else is left beside it, and the folder's content stays as it was.
TEST(SaveStoreWindowsTest, AFailedReplacementSaysWhyAndLeavesNoTemporaryFile) {
    TempFolder program;
    SaveStore store(program.root.string(), program / "user");
    // A folder at the save's name cannot be replaced by a file.
    fs::create_directory(program.root / "save.dat");
    writeFile(program / "save.dat\\kept", "kept");

    const std::optional<std::string> failure = store.write(saveScoring(2500));

    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->empty());
    EXPECT_EQ(namesIn(program.root.string()), std::vector<std::string>{"save.dat"});
    EXPECT_EQ(readFile(program / "save.dat\\kept"), "kept");
}

// The folder is kept aside first, under .unreadable; the bad file that follows finds that name
// taken and goes to .unreadable.1, while the folder stays where it was put.
TEST(SaveStoreWindowsTest, KeepsAsideWhatIsNoSaveUnderAFreeName) {
    TempFolder program;
    SaveStore store(program.root.string(), program / "user");
    fs::create_directory(program.root / "save.dat");
    EXPECT_EQ(store.load().status, SaveReadStatus::Unreadable);
    EXPECT_EQ(store.keptAsidePath(), program / "save.dat.unreadable");

    writeFile(program / "save.dat", "not a save");
    EXPECT_EQ(store.load().status, SaveReadStatus::Unreadable);
    EXPECT_EQ(store.keptAsidePath(), program / "save.dat.unreadable.1");
    EXPECT_EQ(readFile(program / "save.dat.unreadable.1"), "not a save");
    EXPECT_TRUE(fs::is_directory(program.root / "save.dat.unreadable"));
}

// After reading through the store, only the leftover that is both two minutes old and has a
// six-character suffix is gone: the fresh one may still be in use, and the old one with the longer
// suffix is left alone.
TEST(SaveStoreWindowsTest, RemovesOnlyTheTemporaryFilesACrashLeftAMinuteAgo) {
    TempFolder program;
    SaveStore store(program.root.string(), program / "user");
    ASSERT_EQ(store.write(saveScoring(1500)), std::nullopt);
    writeFile(program / "save.dat.new.Old123", "cut off");
    writeFile(program / "save.dat.new.New456", "being written");
    writeFile(program / "save.dat.new.toolong1", "not ours");
    makeOlder(program.root / "save.dat.new.Old123", std::chrono::seconds(120));
    makeOlder(program.root / "save.dat.new.toolong1", std::chrono::seconds(120));

    EXPECT_EQ(highScoreRead(store), 1500);

    EXPECT_EQ(namesIn(program.root.string()),
              (std::vector<std::string>{"save.dat", "save.dat.new.New456", "save.dat.new.toolong1"}));
}

// The folder the save goes to is held open: it cannot be renamed away while the game runs, and the
// save still lands in it.
TEST(SaveStoreWindowsTest, TheSavesFolderCannotBeRenamedWhileTheStoreHasIt) {
    // While the store exists, renaming its folder fails and writes still land there; once the
    // store is destroyed the same rename works, so the hold ends with the store's lifetime.
    TempFolder temp;
    const fs::path program = temp.root / "program";
    fs::create_directory(program);
    {
        SaveStore store(program.string(), temp / "user");
        ASSERT_EQ(store.write(saveScoring(1)), std::nullopt);
        EXPECT_FALSE(::MoveFileExW(program.c_str(), (temp.root / "moved").c_str(), 0));
        ASSERT_EQ(store.write(saveScoring(2)), std::nullopt);
        EXPECT_EQ(readFile((program / "save.dat").string()), saveScoring(2));
    }
    EXPECT_TRUE(::MoveFileExW(program.c_str(), (temp.root / "moved").c_str(), 0));
}

// Forward slashes inside the folder are kept as given; only trailing separators on the folder and
// a leading one on the name are dropped before one backslash is put between.
TEST(SaveStoreWindowsTest, JoinsFolderAndNameWithOneBackslash) {
    const struct {
        const char* folder;
        const char* name;
        const char* joined;
    } cases[] = {
        {"C:\\Games\\ZipGlow", "save.dat", "C:\\Games\\ZipGlow\\save.dat"},
        {"C:\\Games\\ZipGlow\\", "save.dat", "C:\\Games\\ZipGlow\\save.dat"},
        {"C:/Games/ZipGlow//", "/save.dat", "C:/Games/ZipGlow\\save.dat"},
        {"", "save.dat", "save.dat"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(joinProgramPath(each.folder, each.name), each.joined) << each.folder;
    }
}

}  // namespace
}  // namespace zipglow
