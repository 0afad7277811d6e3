// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/single_instance.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QLockFile>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <vector>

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
        const SingleInstance held(save);
        std::_Exit(held.first() ? 0 : 1);  // gone without letting go, as when killed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(SingleInstance(save).first());
}

// Inside a PID namespace a killed copy's successor gets the same PID as it had: a lock file naming that
// PID and this program, left behind, kept the game from ever starting again.
TEST_F(SingleInstanceTest, ALockFileNamingALiveProcessHoldsNothing) {
    std::filesystem::create_directories(temp / "program");
    QByteArray left;
    {
        QLockFile lock(QString::fromStdString(save + ".lock"));
        ASSERT_TRUE(lock.tryLock(0));
        QFile file(QString::fromStdString(save + ".lock"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        left = file.readAll();
    }
    writeFile(save + ".lock", left.toStdString());
    EXPECT_TRUE(SingleInstance(save).first());
}

// A folder where nothing can be written (a full or read-only disk) still guards its save.
TEST_F(SingleInstanceTest, AFolderThatTakesNoFilesIsStillGuarded) {
    std::filesystem::create_directories(temp / "program");
    if (const std::string failure = makeImmutable(temp / "program", true); !failure.empty()) {
        GTEST_SKIP() << failure;
    }
    {
        const SingleInstance first(save);
        const SingleInstance second(save);
        EXPECT_TRUE(first.first());
        EXPECT_FALSE(second.first());
    }
    makeImmutable(temp / "program", false);
}

TEST_F(SingleInstanceTest, AFirstCopyThatDoesNotAnswerIsReported) {
    // Its event loop never runs here, as when it is stopped.
    const SingleInstance first(save);
    const SingleInstance later(save);
    ASSERT_FALSE(later.first());
    EXPECT_FALSE(later.askFirstToShow(std::chrono::milliseconds(100)));
    EXPECT_EQ(later.handOverToFirst(), EXIT_FAILURE);
}

// A stopped first copy whose queue is full, or a listener of another user: the later copy neither hangs
// nor takes its answer.
TEST_F(SingleInstanceTest, ALaterCopyNeverHangsNorTrustsAStranger) {
    std::filesystem::create_directories(temp / "program");
    const std::string path = SingleInstance::socketPath(save);
    ASSERT_FALSE(path.empty());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // The lock is held here; what listens at the socket's name is the listener below.
    const SingleInstance holder(save);
    ASSERT_TRUE(holder.first());
    for (const bool stranger : {false, true}) {
        SCOPED_TRACE(stranger ? "a stranger answers" : "the first copy is stopped");
        if (stranger && ::geteuid() != 0) {
            continue;  // only root can listen as someone else
        }
        ::unlink(path.c_str());
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t listener = ::fork();
        if (listener == 0) {
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool bound =
                ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            // The credentials a client sees are those of the listen() call.
            if (!bound ||
                (stranger && (::setresgid(4343, 4343, 4343) != 0 || ::setresuid(4343, 4343, 4343) != 0)) ||
                ::listen(socket, 0) != 0) {
                std::_Exit(1);
            }
            [[maybe_unused]] const ssize_t told = ::write(ready[1], "x", 1);
            for (;;) {
                const int client = stranger ? ::accept(socket, nullptr, nullptr) : -1;
                if (client < 0) {
                    ::pause();
                }
                [[maybe_unused]] const ssize_t sent = ::write(client, "shown\n", 6);
            }
        }
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        // Fill the queue of a listener that never accepts: a blocking connect would then wait forever.
        std::vector<int> queued;
        for (int tries = 0; !stranger && tries < 64; ++tries) {
            const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                ::close(socket);
                break;
            }
            queued.push_back(socket);
        }
        const SingleInstance later(save);
        std::future<bool> asked = std::async(
            std::launch::async, [&] { return later.askFirstToShow(std::chrono::milliseconds(800)); });
        const bool answered = asked.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
        ::kill(listener, SIGKILL);
        ::waitpid(listener, nullptr, 0);
        for (const int socket : queued) {
            ::close(socket);
        }
        ASSERT_TRUE(answered) << "the later copy hung";
        EXPECT_FALSE(asked.get());
    }
}

// A flood of requests is taken a few at a time, and the window raised once for each wake-up.
TEST_F(SingleInstanceTest, AFloodOfRequestsRaisesTheWindowOncePerWakeUp) {
    SingleInstance first(save);
    int shown = 0;
    first.onShowRequest([&] { ++shown; });
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, SingleInstance::socketPath(save).c_str(), sizeof address.sun_path - 1);
    std::vector<int> clients;
    for (int count = 0; count < 40; ++count) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(socket);
            break;
        }
        clients.push_back(socket);
    }
    ASSERT_GE(clients.size(), 2U);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 1);
    const auto answered = [&] {
        return std::count_if(clients.begin(), clients.end(), [](int socket) {
            pollfd readable{socket, POLLIN, 0};
            return ::poll(&readable, 1, 0) > 0;
        });
    };
    EXPECT_LE(answered(), 8) << "all taken at one wake-up";
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered() == static_cast<long>(clients.size()); }, 15000))
        << "the rest are taken at later wake-ups";
    for (const int socket : clients) {
        ::close(socket);
    }
}

}  // namespace
}  // namespace zipglow
