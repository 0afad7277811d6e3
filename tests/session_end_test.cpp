// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/session_end.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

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

}  // namespace
}  // namespace zipglow
