// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save store as every system has it: the order in which a save reaches the disk, and two copies of the
// game writing one save. save_store_test.cpp (POSIX) and save_store_windows_test.cpp hold what each system
// does its own way.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "save/save_store.h"
#include "save_fixture.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

#ifdef _WIN32
using SystemSaveFileSystem = WindowsSaveFileSystem;
#else
using SystemSaveFileSystem = PosixSaveFileSystem;
#endif

/// The system's real file system, with a record of each step taken on it, the folder's handle told apart.
class RecordingFiles : public SaveFileSystem {
  public:
    int openFolder(const std::string& path, int& folder) override {
        const int error = real_.openFolder(path, folder);
        folder_ = folder;
        return error;
    }
    int createTemporary(int folder, const std::string& stem, int& file, std::string& name) override {
        steps.push_back(folder == folder_ ? "create in the folder" : "create elsewhere");
        return real_.createTemporary(folder, stem, file, name);
    }
    int setMode(int file, mode_t mode) override {
        char octal[8];
        std::snprintf(octal, sizeof octal, "%o", static_cast<unsigned>(mode & 0777));
        steps.push_back(std::string("mode ") + octal);
        return real_.setMode(file, mode);
    }
    int write(int file, const std::string& text) override {
        steps.push_back("write " + std::to_string(text.size()) + " bytes");
        return real_.write(file, text);
    }
    int sync(int handle) override {
        steps.push_back(handle == folder_ ? "sync the folder" : "sync the file");
        return real_.sync(handle);
    }
    int close(int handle) override {
        steps.push_back("close");
        return real_.close(handle);
    }
    int rename(int folder, const std::string& from, const std::string& to) override {
        steps.push_back("rename to " + to);
        return real_.rename(folder, from, to);
    }
    int remove(int folder, const std::string& name) override {
        steps.push_back("remove");
        return real_.remove(folder, name);
    }

    std::vector<std::string> steps;

  private:
    SystemSaveFileSystem real_;
    int folder_ = -1;
};

class SaveStoreCommonTest : public testing::Test {
  protected:
    void SetUp() override { std::filesystem::create_directory(program); }

    TempFolder temp;
    const std::string program = temp / "program";
    const std::string user = temp / "user";
    const std::string save = temp / "program/save.dat";
};

// A power cut at any moment leaves the old save or the whole new one: the text is on the disk before it
// takes the save's name, and the name before write() returns.
TEST_F(SaveStoreCommonTest, TheTextReachesTheDiskBeforeItTakesTheSavesName) {
    RecordingFiles files;
    SaveStore store(program, user, {}, &files);
    const std::string text = saveScoring(1);
    ASSERT_EQ(store.write(text), std::nullopt);
    EXPECT_EQ(files.steps,
              (std::vector<std::string>{"create in the folder", "mode 600",
                                        "write " + std::to_string(text.size()) + " bytes", "sync the file",
                                        "close", "rename to save.dat", "sync the folder"}));
    EXPECT_EQ(readFile(save), text);
}

// Whether or not a lock keeps a second copy of the game away, neither copy writes over a save the other
// wrote: not when a new file took the save's name (ext4 hands a freed file number straight back to the
// next file), nor when the save was written in place and kept its number.
TEST_F(SaveStoreCommonTest, ASaveChangedSinceItWasLastSeenIsNotWrittenOver) {
    SaveStore mine(program, user);
    SaveStore other(program, user);
    mine.load();
    other.load();
    for (int round = 1; round <= 20; ++round) {
        ASSERT_EQ(mine.write(saveScoring(round)), std::nullopt) << round;
        EXPECT_EQ(other.write(saveScoring(1000 + round)), kSaveChangedByAnotherCopy) << round;
        ASSERT_EQ(readFile(save), saveScoring(round)) << round;
    }
    {
        std::ofstream inPlace(save, std::ios::binary | std::ios::trunc);
        inPlace << saveScoring(7);
    }
    EXPECT_EQ(mine.write(saveScoring(21)), kSaveChangedByAnotherCopy);
    EXPECT_EQ(readFile(save), saveScoring(7));
}

}  // namespace
}  // namespace zipglow
