// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>

#include "files/write_access.h"

namespace zipglow {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The connection itself is the request; the first copy answers once its window has been raised.
constexpr std::string_view kShownAnswer = "shown\n";
// A flood of requests must not keep the window from its own work: the rest wait for the next wake-up.
constexpr int kMostRequestsPerWake = 8;
// Requests beyond these are refused at once; a later copy then tries again until it gives up.
constexpr int kQueuedRequests = 32;

std::string folderOf(const std::string& path) {
    return fs::path(path).parent_path().string();
}

// Creates `folder` and each missing folder above it, for the player alone.
void makeFolders(const std::string& folder) {
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (!part.empty() && part.back() != '/') {
            ::mkdir(part.c_str(), 0700);
        }
        if (end == std::string::npos) {
            return;
        }
    }
}

// An exclusive advisory lock on `path`, which the kernel lets go the moment its holder is gone, whatever
// PID it had; taking it writes nothing to the disk. The handle, or -1 with `busy` set when another holds it.
int lockedHandle(const std::string& path, int flags, bool& busy) {
    const int handle = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (handle < 0) {
        return -1;
    }
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        busy = errno == EWOULDBLOCK;
        ::close(handle);
        return -1;
    }
    return handle;
}

// The user's runtime folder when it is theirs alone, otherwise the save's own folder when that is: the
// socket is never put where another user could take its name first or read it.
std::string privateSocketFolder(const std::string& saveFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const uid_t player = ::geteuid();
    if (runtime && runtime[0] == '/' && isFolderPrivateTo(runtime, player)) {
        return runtime;
    }
    return isFolderPrivateTo(saveFolder, player) ? saveFolder : std::string();
}

// The address of `path`; false when the path is empty or does not fit.
bool addressOf(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

bool isPlayersOwn(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// Connects to the first copy without ever blocking, trying again until `deadline`: it listens only a
// moment after taking the lock, and a first copy that is stopped leaves its queue full.
int connectBefore(const sockaddr_un& address, Clock::time_point deadline) {
    for (;;) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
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

// Reads the first copy's answer until `deadline`.
std::string answerBefore(int socket, Clock::time_point deadline) {
    std::string answer;
    char buffer[16];
    pollfd readable{socket, POLLIN, 0};
    while (answer.size() < kShownAnswer.size() && ::poll(&readable, 1, remainingMs(deadline)) > 0) {
        const ssize_t count = ::read(socket, buffer, sizeof buffer);
        if (count <= 0 && !(count < 0 && (errno == EAGAIN || errno == EINTR))) {
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return answer;
}

}  // namespace

std::string SingleInstance::socketPath(const std::string& savePath) {
    const std::string folder = privateSocketFolder(folderOf(savePath));
    if (folder.empty()) {
        return {};
    }
    std::error_code error;
    const std::string absolute = fs::absolute(savePath, error).lexically_normal().string();
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(absolute), QCryptographicHash::Sha256).toHex();
    return folder + "/zipglow-" + hash.left(32).toStdString();
}

SingleInstance::SingleInstance(const std::string& savePath) : savePath_(savePath) {
    const std::string folder = folderOf(savePath);
    makeFolders(folder);
    socketPath_ = socketPath(savePath);
    if (!takeLock(folder)) {
        return;
    }
    listen();
}

bool SingleInstance::takeLock(const std::string& folder) {
    // The save's folder itself is locked: that needs neither a file nor a free byte, and works in a folder
    // that cannot be written. A lock named after the save's path in the runtime folder also holds when the
    // save's folder is removed and made anew while the game runs, or where folders cannot be locked.
    bool busy = false;
    lock_ = lockedHandle(folder, O_RDONLY | O_DIRECTORY, busy);
    const int folderError = errno;
    const std::string socketFolder = folderOf(socketPath_);
    if (!busy && !socketPath_.empty() && socketFolder != folder) {
        nameLock_ = lockedHandle(socketPath_ + ".lock", O_RDWR | O_CREAT, busy);
    }
    if (busy) {
        release();
        first_ = false;
        return false;
    }
    if (lock_ < 0 && nameLock_ < 0) {
        std::fprintf(stderr,
                     "zipglow: cannot make sure that no other copy of the game uses %s (%s); a save changed "
                     "by another copy will not be written over\n",
                     savePath_.c_str(), std::strerror(folderError));
        return false;
    }
    return true;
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
    if (!bound || ::listen(listener_, kQueuedRequests) != 0) {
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
    for (int* lock : {&lock_, &nameLock_}) {
        if (*lock >= 0) {
            ::close(*lock);
            *lock = -1;
        }
    }
}

void SingleInstance::answer() {
    bool asked = false;
    for (int taken = 0; taken < kMostRequestsPerWake; ++taken) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            break;  // no more waiting (EAGAIN), or nothing to be done about it
        }
        // Only the player's own copies may raise the window, and learn that the game runs.
        if (isPlayersOwn(client)) {
            asked = true;
            // The answer fits any socket buffer, so this never blocks.
            [[maybe_unused]] const ssize_t sent =
                ::send(client, kShownAnswer.data(), kShownAnswer.size(), MSG_NOSIGNAL);
        }
        ::close(client);
    }
    if (asked && show_) {
        show_();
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
    // Anyone could listen at a name; only a copy run by the player is the game.
    const bool shown = isPlayersOwn(socket) && answerBefore(socket, deadline) == kShownAnswer;
    ::close(socket);
    return shown;
}

}  // namespace zipglow
