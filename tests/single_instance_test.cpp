// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/single_instance.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>

#include "temp_folder.h"

namespace zipglow {
namespace {

class SingleInstanceTest : public testing::Test {
  protected:
    TempFolder temp;
    const std::string save = temp / "program/save.dat";
};

TEST_F(SingleInstanceTest, OneCopyPerSave) {
    SingleInstance first(save);
    EXPECT_TRUE(first.first());
    const SingleInstance second(save);
    EXPECT_FALSE(second.first());
    const SingleInstance elsewhere(temp / "other/save.dat");
    EXPECT_TRUE(elsewhere.first()) << "a copy with a save of its own";
    first.release();
    EXPECT_TRUE(SingleInstance(save).first()) << "once the first let go";
}

TEST_F(SingleInstanceTest, ALaterCopyBringsTheFirstToTheFront) {
    SingleInstance first(save);
    int shown = 0;
    first.onShowRequest([&] { ++shown; });
    const SingleInstance later(save);
    ASSERT_FALSE(later.first());
    // The later copy waits for the answer while the first copy's event loop runs here.
    std::future<bool> asked =
        std::async(std::launch::async, [&] { return later.askFirstToShow(std::chrono::seconds(10)); });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 15000));
    EXPECT_TRUE(asked.get());
    EXPECT_EQ(shown, 1);
}

TEST_F(SingleInstanceTest, ALockLeftByACopyThatIsGoneIsTakenOver) {
    std::filesystem::create_directories(temp / "program");
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(QString::fromStdString(save + ".lock"));
        std::_Exit(lock.tryLock(0) ? 0 : 1);  // gone without letting go, as when killed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(std::filesystem::exists(save + ".lock"));
    EXPECT_TRUE(SingleInstance(save).first());
}

TEST_F(SingleInstanceTest, AFirstCopyThatDoesNotAnswerIsReported) {
    std::filesystem::create_directories(temp / "program");
    QLockFile held(QString::fromStdString(save + ".lock"));
    ASSERT_TRUE(held.tryLock(0));
    const SingleInstance later(save);
    ASSERT_FALSE(later.first());
    EXPECT_FALSE(later.askFirstToShow(std::chrono::milliseconds(100)));
    EXPECT_EQ(later.handOverToFirst(), EXIT_FAILURE);
}

}  // namespace
}  // namespace zipglow
