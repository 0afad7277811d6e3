// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace zipglow {
namespace {

namespace fs = std::filesystem;

// mkostemp fills in the six X with random letters and digits.
constexpr const char* kTemporarySuffix = ".new.XXXXXX";
constexpr std::size_t kRandomLength = 6;
constexpr std::chrono::seconds kLeftTemporaryAge{60};

std::string reasonOf(int error) {
    return std::generic_category().message(error);
}

// Creates a new file beside `path`, O_CREAT|O_EXCL|O_NOFOLLOW under a random name, so that nothing
// planted there in advance (a symlink, a FIFO) is ever opened. Gives the handle and sets `name`.
int createTemporary(const std::string& path, std::string& name) {
    name = path + kTemporarySuffix;
    return ::mkostemp(name.data(), O_CLOEXEC | O_NOFOLLOW);
}

int writeAll(int file, const std::string& text) {
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = ::write(file, text.data() + written, text.size() - written);
        if (count > 0) {
            written += static_cast<std::size_t>(count);
        } else if (count == 0 || errno != EINTR) {
            return count == 0 ? EIO : errno;
        }
    }
    return 0;
}

// Fills the new file and closes it; 0 once all of it is on the disk.
int fillDurably(int file, const std::string& text, mode_t mode) {
    int error = ::fchmod(file, mode) == 0 ? 0 : errno;
    if (error == 0) {
        error = writeAll(file, text);
    }
    if (error == 0 && ::fsync(file) != 0) {
        error = errno;
    }
    if (::close(file) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

// The new name must reach the disk too. Some file systems cannot sync a folder (EINVAL) and keep the
// file safe without it.
std::optional<std::string> syncFolder(const std::string& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int error = handle < 0 ? errno : ::fsync(handle) == 0 ? 0 : errno;
    if (handle >= 0) {
        ::close(handle);
    }
    return error == 0 || error == EINVAL ? std::nullopt : std::optional(reasonOf(error));
}

bool isTemporaryName(const std::string& name, const std::string& base) {
    const std::string stem = base + ".new.";
    return name.size() == stem.size() + kRandomLength && name.compare(0, stem.size(), stem) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

void createEmptyFile(const std::string& path) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file >= 0) {
        ::close(file);
    }
}

std::optional<std::string> makeFolders(const std::string& folder) {
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (!part.empty() && part.back() != '/' && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return reasonOf(errno);
        }
        if (end == std::string::npos) {
            break;
        }
    }
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        return reasonOf(errno);
    }
    return S_ISDIR(status.st_mode) ? std::nullopt : std::optional(reasonOf(ENOTDIR));
}

bool acceptsNewFilesBeside(const std::string& path) {
    std::string name;
    const int file = createTemporary(path, name);
    if (file < 0) {
        return false;
    }
    ::close(file);
    ::unlink(name.c_str());
    return true;
}

std::optional<std::string> replaceDurably(const std::string& path, const std::string& text, mode_t mode) {
    std::string temporary;
    const int file = createTemporary(path, temporary);
    if (file < 0) {
        return reasonOf(errno);
    }
    int error = fillDurably(file, text, mode);
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return reasonOf(error);
    }
    return syncFolder(fs::path(path).parent_path().string());
}

void removeLeftTemporaries(const std::string& path, uid_t player) {
    const fs::path save(path);
    const std::string base = save.filename().string();
    const int folder = ::open(save.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return;
    }
    const auto oldest = std::chrono::system_clock::now() - kLeftTemporaryAge;
    std::error_code error;
    for (fs::directory_iterator entry(save.parent_path(), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        struct stat status {};
        if (isTemporaryName(name, base) &&
            ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == player && std::chrono::system_clock::from_time_t(status.st_mtime) < oldest) {
            ::unlinkat(folder, name.c_str(), 0);
        }
    }
    ::close(folder);
}

}  // namespace zipglow
