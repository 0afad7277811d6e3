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
#include <cstddef>
#include <filesystem>
#include <random>
#include <system_error>

namespace zipglow {
namespace {

namespace fs = std::filesystem;

// mkostemp fills in the six X with random letters and digits.
constexpr const char* kTemporarySuffix = ".new.XXXXXX";
// Matches the six X of kTemporarySuffix and the length randomLetters gives, so isTemporaryName
// recognises names made either way.
constexpr std::size_t kRandomLength = 6;
constexpr std::chrono::seconds kLeftTemporaryAge{60};

std::string reasonOf(int error) {
    return std::generic_category().message(error);
}

// Creates a new file beside `path`, O_CREAT|O_EXCL|O_NOFOLLOW under a random name, so that nothing
// planted there in advance (a symlink, a FIFO) is ever opened. Gives the handle and sets `name`.
int createTemporary(const std::string& path, std::string& name) {
    // mkostemp overwrites the X in place, so `name` holds the created file's name afterwards. It
    // returns -1 with errno set on failure.
    name = path + kTemporarySuffix;
    return ::mkostemp(name.data(), O_CLOEXEC | O_NOFOLLOW);
}

int writeAll(int file, const std::string& text) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped and retries
    // after EINTR. A return of 0 becomes EIO, so the loop cannot spin without progress.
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

std::string randomLetters() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::string letters(kRandomLength, 'x');
    for (char& letter : letters) {
        // sizeof kLetters counts the terminating NUL, so the index runs over the 62 letters and
        // digits only.
        letter = kLetters[random() % (sizeof kLetters - 1)];
    }
    return letters;
}

bool isTemporaryName(const std::string& name, const std::string& base) {
    // Example: for base "game.sav" it accepts "game.sav.new.a1B2c3". It needs exactly six letters
    // or digits after the stem, so a longer or shorter tail is refused.
    const std::string stem = base + ".new.";
    return name.size() == stem.size() + kRandomLength && name.compare(0, stem.size(), stem) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

void createEmptyFile(const std::string& path) {
    // With O_CREAT|O_EXCL the open fails when anything, a dangling symlink included, already has
    // the name. That failure, like any other, is ignored.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file >= 0) {
        ::close(file);
    }
}

std::optional<std::string> makeFolders(const std::string& folder) {
    // Searching from index 1 skips the root slash. For "/home/p/zip" the prefixes are "/home",
    // "/home/p" and then, at npos, the whole path. An empty or slash-ended prefix, as from doubled
    // slashes, is skipped.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        // EEXIST is accepted even when a file holds the name; the stat below catches that case and
        // reports ENOTDIR.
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

int PosixSaveFileSystem::openFolder(const std::string& path, int& folder) {
    // O_DIRECTORY makes the open fail when the path is not a folder.
    folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return folder >= 0 ? 0 : errno;
}

int PosixSaveFileSystem::createTemporary(int folder, const std::string& stem, int& file, std::string& name) {
    // O_EXCL|O_NOFOLLOW under a random name: nothing planted there in advance (a symlink, a FIFO) is
    // ever opened.
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + randomLetters();
        file = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a name clash is retried, up to 100 times. Any other error ends the search at once,
        // and 100 clashes give EEXIST.
        if (file >= 0 || errno != EEXIST) {
            return file >= 0 ? 0 : errno;
        }
    }
    return EEXIST;
}

int PosixSaveFileSystem::setMode(int file, mode_t mode) {
    return ::fchmod(file, mode) == 0 ? 0 : errno;
}

int PosixSaveFileSystem::write(int file, const std::string& text) {
    return writeAll(file, text);
}

int PosixSaveFileSystem::sync(int handle) {
    // Also called on the folder handle, which replaceDurably syncs after the rename.
    return ::fsync(handle) == 0 ? 0 : errno;
}

int PosixSaveFileSystem::close(int handle) {
    return ::close(handle) == 0 ? 0 : errno;
}

int PosixSaveFileSystem::rename(int folder, const std::string& from, const std::string& to) {
    // Both names are taken in the same open folder, and renameat replaces an existing target in
    // one step.
    return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? 0 : errno;
}

int PosixSaveFileSystem::remove(int folder, const std::string& name) {
    return ::unlinkat(folder, name.c_str(), 0) == 0 ? 0 : errno;
}

std::string fileErrorText(int error) {
    return reasonOf(error);
}

void removeLeftTemporaries(const std::string& path, uid_t player) {
    const fs::path save(path);
    const std::string base = save.filename().string();
    // Entries are listed by path but examined and removed through this folder handle.
    const int folder = ::open(save.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return;
    }
    const auto oldest = std::chrono::system_clock::now() - kLeftTemporaryAge;
    std::error_code error;
    // A listing error ends the loop quietly, leaving any entries not yet reached.
    for (fs::directory_iterator entry(save.parent_path(), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        struct stat status {};
        // AT_SYMLINK_NOFOLLOW stats a link itself, so a symlink with a matching name fails S_ISREG
        // and stays. A file must also belong to `player` and be over 60 seconds old.
        if (isTemporaryName(name, base) &&
            ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == player && std::chrono::system_clock::from_time_t(status.st_mtime) < oldest) {
            ::unlinkat(folder, name.c_str(), 0);
        }
    }
    ::close(folder);
}

}  // namespace zipglow
