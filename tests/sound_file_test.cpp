// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "sound/sound_file.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

TEST(SoundFileTest, ReadsARegularFileWhole) {
    TempFolder folder;
    const std::string sound(5000, '\x7f');
    writeFile(folder / "pop.wav", sound);
    const SoundFileBytes read = readSoundFile(folder / "pop.wav");
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), sound);
}

TEST(SoundFileTest, WhatIsNotASmallRegularFileIsAnErrorAtOnce) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "folder");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    writeFile(folder / "large", std::string(1001, 'x'));
    struct Case {
        std::string path;
        std::string error;
    };
    // A FIFO without a writer, or a device that never ends, would hang a reader that did not look first.
    for (const Case& bad :
         {Case{folder / "missing", "No such file or directory"},
          Case{folder / "folder", "not a regular file"}, Case{folder / "fifo", "not a regular file"},
          Case{"/dev/zero", "not a regular file"}, Case{folder / "large", "larger than 1000 bytes"}}) {
        const SoundFileBytes read = readSoundFile(bad.path, 1000);
        EXPECT_EQ(read.error, bad.path + ": " + bad.error);
        EXPECT_TRUE(read.bytes.empty()) << bad.path;
    }
}

}  // namespace
}  // namespace zipglow
