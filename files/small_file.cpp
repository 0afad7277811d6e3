// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zipglow {
namespace {

constexpr const char* kNotRegular = "not a regular file";

SmallFile failure(const std::string& why) {
    return {{}, why, false};
}

// Reads until the end or one byte past the limit, which tells a file larger than the limit apart. Memory
// grows with what the file holds, never with the limit: the limit only guards against a huge stray file.
SmallFile readUpTo(int file, std::size_t expected, std::size_t limit) {
    std::string bytes(std::min(expected, limit) + 1, '\0');
    std::size_t filled = 0;
    while (filled <= limit) {
        if (filled == bytes.size()) {
            bytes.resize(std::min(bytes.size() * 2, limit + 1));
        }
        const ssize_t count = ::read(file, bytes.data() + filled, bytes.size() - filled);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failure(std::strerror(errno));
        }
        filled += static_cast<std::size_t>(count);
    }
    const bool larger = filled > limit;
    bytes.resize(std::min(filled, limit));
    return {std::move(bytes), {}, larger};
}

}  // namespace

SmallFile readSmallFile(const std::string& path, std::size_t limit) {
    // The type is checked before the open, since opening a device can act on it, and again on what was
    // opened; O_NONBLOCK keeps a FIFO put there in between from holding the open.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return failure(std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return failure(kNotRegular);
    }
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return failure(std::strerror(errno));
    }
    SmallFile read = ::fstat(file, &status) != 0 ? failure(std::strerror(errno))
                     : S_ISREG(status.st_mode)
                         ? readUpTo(file, static_cast<std::size_t>(status.st_size), limit)
                         : failure(kNotRegular);
    ::close(file);
    return read;
}

}  // namespace zipglow
