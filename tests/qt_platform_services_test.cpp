// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_platform_services.h"
#include "sound/sound_file.h"

#include <sys/stat.h>

#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>

#include "temp_folder.h"

namespace zipglow {
namespace {

// The zero-delay timer can fire only if `pauseMs` runs the Qt event loop while it waits. The
// elapsed-time check shows that the pause also lasts the full 30 ms rather than returning once
// events are handled.
TEST(PauseTest, ServesTheWindowSystemForTheWholePause) {
    QtPlatformServices platform;
    bool served = false;
    QTimer::singleShot(0, [&] { served = true; });
    const auto start = std::chrono::steady_clock::now();
    platform.pauseMs(30);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    EXPECT_TRUE(served);
}

/// The real services run from a program folder of the test's choosing.
class PlatformInFolder : public QtPlatformServices {
  public:
    // Only `programFolder` is replaced, so `dataFilePath` keeps the real lookup but starts from a
    // folder the test builds and removes.
    explicit PlatformInFolder(std::string folder) : folder_(std::move(folder)) {}
    std::string programFolder() const override { return folder_; }

  private:
    std::string folder_;
};

TEST(DataFileTest, BesideTheProgramFirstThenTheInstalledCopyThenTheBuiltInOne) {
    TempFolder temp;
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // Points AppDataLocation into the temporary folder, so the player's own installed data is
    // never read or deleted. The old value is put back at the end; `qgetenv` gives a null array
    // when the variable was unset.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(temp / "share"));
    const std::string installed =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    const std::string program = temp / "program";
    PlatformInFolder platform(program);
    struct Case {
        const char* name;
        bool besideProgram, inInstalledFolder;
        std::string found;
        // Anyone may change what is in the program folder: its sound is never taken.
        mode_t programMode = 0755;
    };
    // The lookup order is the file beside the program, then the installed copy, then the built-in
    // `:/data/` resource. A program folder with mode 01777 (writable by all, sticky) makes the
    // file beside the program be skipped as if absent.
    const Case cases[] = {
        {"nowhere", false, false, ":/data/pop.wav"},
        {"installed_only", false, true, installed + "/pop.wav"},
        {"both", true, true, program + "/pop.wav"},
        {"beside_only", true, false, program + "/pop.wav"},
        {"both_in_a_folder_open_to_all", true, true, installed + "/pop.wav", 01777},
        {"beside_only_in_a_folder_open_to_all", true, false, ":/data/pop.wav", 01777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds both folders from empty, so files and modes from the previous case
        // cannot decide this one.
        std::filesystem::remove_all(program);
        std::filesystem::remove_all(installed);
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(installed);
        if (c.besideProgram) {
            writeFile(program + "/pop.wav", "RIFF");
        }
        ::chmod(program.c_str(), c.programMode);
        if (c.inInstalledFolder) {
            writeFile(installed + "/pop.wav", "RIFF");
        }
        // With `chmod` setting the program folder's exact mode after creation, the mode tested is
        // the case's own and not whatever the umask left.
        EXPECT_EQ(platform.dataFilePath("pop.wav"), c.found);
    }
    // A name the program has no copy of is looked for where the player would put it.
    std::filesystem::remove_all(installed);
    ::chmod(program.c_str(), 0755);
    // With no installed copy and no built-in `other.wav`, the path beside the program is returned
    // even though no file exists there.
    EXPECT_EQ(platform.dataFilePath("other.wav"), program + "/other.wav");
    if (dataHome.isNull()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", dataHome);
    }
}

// Resource paths are read through the same call as disk files; 44 bytes is the size of a plain WAV
// header. The second argument caps the size accepted.
TEST(DataFileTest, TheBuiltInPopIsReadLikeAFile) {
    const SoundFileBytes pop = readSoundFile(":/data/pop.wav");
    ASSERT_EQ(pop.error, "");
    ASSERT_GT(pop.bytes.size(), 44U) << "more than a WAV header";
    EXPECT_EQ(std::string(pop.bytes.begin(), pop.bytes.begin() + 4), "RIFF");
    EXPECT_EQ(readSoundFile(":/data/none.wav").error, ":/data/none.wav: not built into the program");
    EXPECT_EQ(readSoundFile(":/data/pop.wav", 100).error, ":/data/pop.wav: larger than 100 bytes");
}

}  // namespace
}  // namespace zipglow
