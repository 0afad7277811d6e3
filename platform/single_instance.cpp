// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "single_instance.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

namespace zipglow {
namespace {

using Clock = std::chrono::steady_clock;

// The connection itself is the request; the first copy answers once its window has been raised.
constexpr std::string_view kShownAnswer = "shown\n";
// The later copy is gone within a second of its start either way.
constexpr std::chrono::milliseconds kAnswerWait{800};

QString lockPath(const std::string& savePath) {
    return QString::fromStdString(savePath) + QStringLiteral(".lock");
}

// The address of `path`; false when the path does not fit.
bool addressOf(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Connects to the first copy, trying again until `deadline`: it listens only a moment after taking the lock.
int connectBefore(const sockaddr_un& address, Clock::time_point deadline) {
    for (;;) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0) {
            return -1;
        }
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            return socket;
        }
        ::close(socket);
        if (Clock::now() >= deadline) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace

std::string SingleInstance::socketPath(const std::string& savePath) {
    const QString absolute = QFileInfo(QString::fromStdString(savePath)).absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex();
    // The user's own runtime folder keeps the socket from other users; its path must stay short.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = QStringLiteral("zipglow-") + QString::fromLatin1(hash.left(32));
    return QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(name).toStdString();
}

SingleInstance::SingleInstance(const std::string& savePath)
    : savePath_(savePath), socketPath_(socketPath(savePath)), lock_(lockPath(savePath)) {
    QDir().mkpath(QFileInfo(lockPath(savePath)).absolutePath());
    // A lock held for the whole life of the program is never stale by age, only when its copy is gone.
    lock_.setStaleLockTime(0);
    if (!lock_.tryLock(0)) {
        first_ = lock_.error() != QLockFile::LockFailedError;
        return;
    }
    listen();
}

SingleInstance::~SingleInstance() {
    release();
}

void SingleInstance::listen() {
    sockaddr_un address;
    if (!addressOf(socketPath_, address)) {
        return;
    }
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener_ < 0) {
        return;
    }
    // A copy that was killed left its socket behind; holding the lock makes it ours to remove.
    ::unlink(socketPath_.c_str());
    const mode_t mask = ::umask(077);
    const bool bound = ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(listener_, 4) != 0) {
        ::close(listener_);
        listener_ = -1;
        return;
    }
    requests_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(requests_, &QSocketNotifier::activated, this, &SingleInstance::answer);
}

void SingleInstance::release() {
    if (listener_ >= 0) {
        delete requests_;
        requests_ = nullptr;
        ::close(listener_);
        listener_ = -1;
        ::unlink(socketPath_.c_str());
    }
    if (lock_.isLocked()) {
        lock_.unlock();
    }
}

void SingleInstance::answer() {
    for (;;) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            return;  // no more waiting (EAGAIN), or nothing to be done about it
        }
        if (show_) {
            show_();
        }
        // The answer fits any socket buffer, so this never blocks.
        [[maybe_unused]] const ssize_t sent =
            ::send(client, kShownAnswer.data(), kShownAnswer.size(), MSG_NOSIGNAL);
        ::close(client);
    }
}

bool SingleInstance::askFirstToShow(std::chrono::milliseconds wait) const {
    const Clock::time_point deadline = Clock::now() + wait;
    sockaddr_un address;
    if (!addressOf(socketPath_, address)) {
        return false;
    }
    const int socket = connectBefore(address, deadline);
    if (socket < 0) {
        return false;
    }
    std::string answer;
    char buffer[16];
    pollfd readable{socket, POLLIN, 0};
    while (answer.size() < kShownAnswer.size() && ::poll(&readable, 1, remainingMs(deadline)) > 0) {
        const ssize_t count = ::read(socket, buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(socket);
    return answer == kShownAnswer;
}

int SingleInstance::handOverToFirst() const {
    if (askFirstToShow(kAnswerWait)) {
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "zipglow: the game is already running for %s but does not answer\n",
                 savePath_.c_str());
    return EXIT_FAILURE;
}

}  // namespace zipglow
