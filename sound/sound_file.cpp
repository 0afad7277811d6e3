// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zipglow {
namespace {

/// Closes a file descriptor when it goes.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

SoundFileBytes failure(const std::string& path, const std::string& why) {
    return {{}, path + ": " + why};
}

}  // namespace

SoundFileBytes readSoundFile(const std::string& path, std::size_t maxBytes) {
    // Opening a FIFO without O_NONBLOCK would wait for a writer; the type is checked before any read.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return failure(path, std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return failure(path, std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return failure(path, "not a regular file");
    }
    if (static_cast<unsigned long long>(status.st_size) > maxBytes) {
        return failure(path, "larger than " + std::to_string(maxBytes) + " bytes");
    }
    // One byte more than allowed is asked for, so that a file that grew since fstat is still caught.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return failure(path, std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
        if (filled > maxBytes) {
            return failure(path, "larger than " + std::to_string(maxBytes) + " bytes");
        }
        if (filled == bytes.size()) {
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
    }
    bytes.resize(filled);
    return {std::move(bytes), {}};
}

}  // namespace zipglow
