// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QLockFile>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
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
    std::vector<QString> told;
    EXPECT_EQ(later.handOverToFirst([&](const QString& text) { told.push_back(text); }), EXIT_FAILURE);
    ASSERT_EQ(told.size(), 1U) << "said in a window too, for a game started from the desktop's menu";
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("游戏已经在运行，但没有响应"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QString::fromStdString(save))) << told[0].toStdString();
}

/// Sets an environment variable for the life of the object, or unsets it for a null value.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        old_ = old ? old : "";
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { had_ ? ::setenv(name_, old_.c_str(), 1) : ::unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    bool had_;
    std::string old_;
};

// Another user may read the save's folder (a copy unpacked in the player's own folder, 0755), and may
// lock whatever it can open: nothing of that keeps the player's game from starting.
TEST_F(SingleInstanceTest, AnotherUserCannotLockThePlayerOut) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can act as another user";
    }
    const std::string folder = temp / "program";
    std::filesystem::create_directories(folder);
    ::chmod(temp.root.c_str(), 0755);
    ::chmod(folder.c_str(), 0755);
    // The player's places, as the player's game finds them.
    const std::vector<std::string> places = SingleInstance::privatePlaces(folder);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        if (::setresgid(4343, 4343, 4343) != 0 || ::setresuid(4343, 4343, 4343) != 0) {
            std::_Exit(1);
        }
        // Every lock it can take on the save's folder and on whatever the game keeps in its places.
        std::vector<std::string> paths = {folder};
        for (const std::string& place : places) {
            paths.push_back(place);
            std::error_code error;
            for (std::filesystem::directory_iterator entry(place, error);
                 !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
                paths.push_back(entry->path());
            }
        }
        for (const std::string& path : paths) {
            const int handle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
            if (handle >= 0) {
                ::flock(handle, LOCK_EX | LOCK_NB);
            }
        }
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "x", 1);
        ::pause();
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    {
        const SingleInstance first(save);
        EXPECT_TRUE(first.first());
        EXPECT_TRUE(first.locked());
        EXPECT_FALSE(SingleInstance(save).first()) << "and still one copy";
        struct stat status {};
        ASSERT_EQ(::stat((folder + "/save.dat.lock").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600U);
    }
    // Once more, with the lock files there from the start, where another user could have locked them.
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    const pid_t again = ::fork();
    if (again == 0) {
        if (::setresgid(4343, 4343, 4343) != 0 || ::setresuid(4343, 4343, 4343) != 0) {
            std::_Exit(1);
        }
        for (const std::string& place : places) {
            std::error_code error;
            for (std::filesystem::directory_iterator entry(place, error);
                 !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
                if (entry->path().extension() == ".lock" &&
                    ::open(entry->path().c_str(), O_RDONLY | O_NONBLOCK) >= 0) {
                    std::_Exit(2);
                }
            }
        }
        std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(again, &status, 0), again);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "another user opened a lock file";
    ::close(ready[0]);
    ::close(ready[1]);
}

// A save folder reached through a symlink (to sync it, say) is the folder the store writes to: one lock,
// whichever name a copy was started with, and with no runtime folder too.
TEST_F(SingleInstanceTest, ASymlinkedSaveFolderIsOneSave) {
    std::filesystem::create_directories(temp / "real");
    std::filesystem::create_directory_symlink(temp / "real", temp / "link");
    for (const char* runtime : {static_cast<const char*>(nullptr), "/nonexistent"}) {
        SCOPED_TRACE(runtime ? runtime : "no runtime folder");
        const ScopedVariable variable("XDG_RUNTIME_DIR", runtime);
        const SingleInstance first(temp / "link/save.dat");
        EXPECT_TRUE(first.first());
        EXPECT_TRUE(first.locked());
        EXPECT_FALSE(SingleInstance(temp / "real/save.dat").first());
        EXPECT_FALSE(SingleInstance(temp / "link/save.dat").first());
        EXPECT_EQ(SingleInstance::socketPath(temp / "real/save.dat"),
                  SingleInstance::socketPath(temp / "link/save.dat"));
    }
}

// Where no socket can be made at the first place (something else stands at its name, or the save's path
// is too long for an address and there is no runtime folder), the first copy listens at the next, and a
// later copy still hands over to it.
TEST_F(SingleInstanceTest, ALaterCopyFindsTheFirstWhereverItCouldListen) {
    const std::string deep = temp / (std::string(90, 'd') + "/" + std::string(90, 'e') + "/save.dat");
    const struct {
        const char* name;
        std::string save;
        bool blocked;
    } cases[] = {{"a folder at the socket's name", save, true},
                 {"a long path and no runtime folder", deep, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedVariable variable("XDG_RUNTIME_DIR",
                                      c.blocked ? std::getenv("XDG_RUNTIME_DIR") : nullptr);
        std::filesystem::create_directories(std::filesystem::path(c.save).parent_path());
        const std::string blocked = SingleInstance::socketPath(c.save);
        if (c.blocked) {
            ASSERT_FALSE(blocked.empty());
            std::filesystem::create_directories(blocked);
        }
        SingleInstance first(c.save);
        ASSERT_TRUE(first.first());
        int shown = 0;
        first.onShowRequest([&] { ++shown; });
        const SingleInstance later(c.save);
        ASSERT_FALSE(later.first());
        std::future<bool> asked =
            std::async(std::launch::async, [&] { return later.askFirstToShow(std::chrono::seconds(10)); });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 15000));
        EXPECT_TRUE(asked.get());
        EXPECT_EQ(shown, 1);
        if (c.blocked) {
            std::filesystem::remove(blocked);
        }
    }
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
