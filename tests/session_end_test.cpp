// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/session_end.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <vector>

#include "gated_slot.h"
#include "platform/window_system_wait.h"
#include "save/autosaver.h"

namespace zipglow {
namespace {

TEST(SessionEndTest, EachEndingSignalFinishesAndEndsTheProgram) {
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(number);
        int saves = 0;
        int finishes = 0;
        std::vector<int> ends;
        const SessionEnd watcher([&] { ++saves; }, [&] { ++finishes; },
                                 [&](int status) { ends.push_back(status); });
        ASSERT_EQ(::raise(number), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ends.empty(); }, 10000));
        EXPECT_EQ(finishes, 1);
        EXPECT_EQ(ends, std::vector<int>{0});
        EXPECT_EQ(saves, 0);
    }
}

// A helper that a library forks from the game (the session bus's launcher, for one) ends on SIGTERM as any
// process does before it runs its own program, and the signal it gets does not end the game.
TEST(SessionEndTest, AForkedChildEndsOnSigtermAndLeavesTheProgramRunning) {
    std::vector<int> ends;
    const SessionEnd watcher([] {}, [] {}, [&](int status) { ends.push_back(status); });
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::raise(SIGTERM);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "the child went on after SIGTERM";
    // Whatever the child wrote is in the pipe by now, so one pass of the event loop would act on it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ends.empty()) << "the child's signal ended the program";
}

TEST(SessionEndTest, AQuitFromTheDesktopWhileTheWindowIsOpenFinishesWithoutClosingIt) {
    QWidget window;
    window.show();
    int finishes = 0;
    std::vector<int> ends;
    const SessionEnd watcher([] {}, [&] { ++finishes; }, [&](int status) { ends.push_back(status); });
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_TRUE(window.isVisible()) << "no close request reached the window, so no question was asked";
}

// The quit's save and the session's commit wait for the disk on the window's thread: while they wait the
// window is served, and a signal that ends the session ends the program without waiting for ever.
TEST(SessionEndTest, ASaveStalledOnTheDiskServesTheWindowAndASignalStillEndsTheProgram) {
    for (const bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "the quit's save" : "the session's commit");
        GatedSlot slot;  // a disk that has stalled until the gate opens
        Autosaver saves(slot, waitServingWindowSystemUntil);
        std::vector<int> ends;
        std::optional<bool> finished;
        const SessionEnd watcher([&] { saves.flush(); },
                                 [&] { finished = saves.finishWithin(std::chrono::milliseconds(100)); },
                                 [&](int status) {
                                     ends.push_back(status);
                                     slot.open();  // lets the test unwind
                                 });
        bool served = false;
        QTimer::singleShot(0, [&] {
            served = true;
            ::raise(SIGTERM);
        });
        if (quit) {
            EXPECT_EQ(saves.write("quit"), std::nullopt);
        } else {
            saves.autosave("move");
            saves.flush();
        }
        EXPECT_TRUE(served) << "the window waited without being served";
        EXPECT_EQ(ends, std::vector<int>{0});
        EXPECT_EQ(finished, false) << "the end waited for the stalled disk";
    }
}

}  // namespace
}  // namespace zipglow
