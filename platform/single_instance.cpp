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
#include <vector>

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

// The folder the save store really writes to: `folder` with every symlink on its way followed, as the
// store's own open of it follows them. The folder as given when it cannot be resolved.
std::string realFolder(const std::string& folder) {
    char* resolved = ::realpath(folder.c_str(), nullptr);
    if (!resolved) {
        return folder;
    }
    std::string real = resolved;
    std::free(resolved);
    return real;
}

// A name for the save at `realSave` that every copy of the player's game gives it, however its path was
// spelt: the save's path with the links followed, hashed.
std::string nameOf(const std::string& realSave) {
    return "zipglow-" +
           QCryptographicHash::hash(QByteArray::fromStdString(realSave), QCryptographicHash::Sha256)
               .toHex()
               .left(32)
               .toStdString();
}

// A folder under /tmp for the player alone, made when missing; used only when it is theirs alone, so that a
// user who made it first gains nothing. Empty when it is not.
std::string playersTemporaryFolder(uid_t player) {
    const std::string folder = "/tmp/zipglow-" + std::to_string(player);
    ::mkdir(folder.c_str(), 0700);
    return isFolderPrivateTo(folder, player) ? folder : std::string();
}

// An exclusive advisory lock on the file `name` in the private `folder`, made 0600 for the player when
// missing, which the kernel lets go the moment its holder is gone, whatever PID it had. A file that is not
// the player's own regular file is not used. The handle, or -1 with `busy` set when another holds it.
int lockedFile(const std::string& folder, const std::string& name, uid_t player, bool& busy) {
    const std::string path = folder + '/' + name;
    const int handle =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (handle < 0) {
        return -1;
    }
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != player ||
        ((status.st_mode & 077) != 0 && ::fchmod(handle, 0600) != 0)) {
        ::close(handle);
        return -1;
    }
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        busy = errno == EWOULDBLOCK;
        ::close(handle);
        return -1;
    }
    return handle;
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

// Connects to the first copy at the first of `addresses` where it listens, without ever blocking, trying
// again until `deadline`: it listens only a moment after taking the lock, and a first copy that is stopped
// leaves its queue full.
int connectBefore(const std::vector<sockaddr_un>& addresses, Clock::time_point deadline) {
    for (;;) {
        for (const sockaddr_un& address : addresses) {
            const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (socket < 0) {
                return -1;
            }
            if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                return socket;
            }
            ::close(socket);
        }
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

std::vector<std::string> SingleInstance::privatePlaces(const std::string& realSaveFolder) {
    const uid_t player = ::geteuid();
    std::vector<std::string> places;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && isFolderPrivateTo(runtime, player)) {
        places.push_back(realFolder(runtime));
    }
    if (isFolderPrivateTo(realSaveFolder, player)) {
        places.push_back(realSaveFolder);
    }
    if (std::string temporary = playersTemporaryFolder(player); !temporary.empty()) {
        places.push_back(realFolder(temporary));
    }
    // One place reached under two names counts once.
    std::vector<std::string> distinct;
    for (const std::string& place : places) {
        if (std::find(distinct.begin(), distinct.end(), place) == distinct.end()) {
            distinct.push_back(place);
        }
    }
    return distinct;
}

std::vector<std::string> SingleInstance::socketPaths(const std::string& savePath) {
    const std::string folder = realFolder(folderOf(savePath));
    const std::string name = nameOf(folder + '/' + fs::path(savePath).filename().string());
    std::vector<std::string> paths;
    sockaddr_un address;
    for (const std::string& place : privatePlaces(folder)) {
        if (addressOf(place + '/' + name, address)) {
            paths.push_back(place + '/' + name);
        }
    }
    return paths;
}

std::string SingleInstance::socketPath(const std::string& savePath) {
    const std::vector<std::string> paths = socketPaths(savePath);
    return paths.empty() ? std::string() : paths.front();
}

SingleInstance::SingleInstance(const std::string& savePath) : savePath_(savePath) {
    makeFolders(folderOf(savePath));
    socketPaths_ = socketPaths(savePath);
    if (!takeLock()) {
        return;
    }
    listen();
}

bool SingleInstance::takeLock() {
    // A lock file of the player's own, 0600, in every private place there is: no other user can open it,
    // so no other user can hold the lock. Taking it in each place lets copies started with different
    // environments (a runtime folder or none) still find each other in the places they share; the one in
    // the save's own folder is named after the save, as on Windows.
    const std::string folder = realFolder(folderOf(savePath_));
    const std::string saveName = fs::path(savePath_).filename().string();
    const std::string name = nameOf(folder + '/' + saveName) + ".lock";
    const uid_t player = ::geteuid();
    bool busy = false;
    for (const std::string& place : privatePlaces(folder)) {
        const int lock = lockedFile(place, place == folder ? saveName + ".lock" : name, player, busy);
        if (busy) {
            break;
        }
        if (lock >= 0) {
            locks_.push_back(lock);
        }
    }
    if (busy) {
        release();
        first_ = false;
        return false;
    }
    if (locks_.empty()) {
        std::fprintf(stderr,
                     "zipglow: cannot make sure that no other copy of the game uses %s (no private folder "
                     "takes a lock file); a save changed by another copy will not be written over\n",
                     savePath_.c_str());
        return false;
    }
    return true;
}

SingleInstance::~SingleInstance() {
    release();
}

bool SingleInstance::listenAt(const std::string& path) {
    sockaddr_un address;
    if (!addressOf(path, address)) {
        return false;
    }
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener_ < 0) {
        return false;
    }
    // A copy that was killed left its socket behind; holding the lock makes it ours to remove.
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
        ::unlink(path.c_str());
    }
    const mode_t mask = ::umask(077);
    const bool bound = ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(listener_, kQueuedRequests) != 0) {
        if (bound) {
            ::unlink(path.c_str());
        }
        ::close(listener_);
        listener_ = -1;
        return false;
    }
    boundPath_ = path;
    return true;
}

void SingleInstance::listen() {
    // The first private place where a socket can be made: one whose folder is full or cannot be written,
    // or where something else stands at the socket's name, leaves the next one, which later copies try too.
    for (const std::string& path : socketPaths_) {
        if (listenAt(path)) {
            requests_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
            connect(requests_, &QSocketNotifier::activated, this, &SingleInstance::answer);
            return;
        }
    }
}

void SingleInstance::release() {
    if (listener_ >= 0) {
        delete requests_;
        requests_ = nullptr;
        ::close(listener_);
        listener_ = -1;
        ::unlink(boundPath_.c_str());
    }
    for (const int lock : locks_) {
        ::close(lock);
    }
    locks_.clear();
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
    std::vector<sockaddr_un> addresses;
    for (const std::string& path : socketPaths_) {
        sockaddr_un address;
        if (addressOf(path, address)) {
            addresses.push_back(address);
        }
    }
    if (addresses.empty()) {
        return false;
    }
    const int socket = connectBefore(addresses, deadline);
    if (socket < 0) {
        return false;
    }
    // Anyone could listen at a name; only a copy run by the player is the game.
    const bool shown = isPlayersOwn(socket) && answerBefore(socket, deadline) == kShownAnswer;
    ::close(socket);
    return shown;
}

}  // namespace zipglow
