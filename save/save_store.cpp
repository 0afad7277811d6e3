// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save store on POSIX: what is at a path, with the player's own symlink to a file of theirs followed,
// and the folder it is all done in, held open by its descriptor. What every system does alike is in
// save_store_common.cpp.

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "files/write_access.h"
#include "save/save_files.h"
#include "save/save_store.h"
#include "save/save_store_system.h"

namespace zipglow {
namespace {

namespace fs = std::filesystem;
using save_system::isAbsolute;
using save_system::kNewSaveMode;
using save_system::missingFolderReason;

}  // namespace

namespace save_system {

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

std::string missingFolderReason() {
    return std::generic_category().message(ENOENT);
}

std::string keepAside(const std::string& path) {
    for (int number = 0;; ++number) {
        // Appended piece by piece rather than as "." + number, which GCC 12's optimiser takes for an
        // overlapping copy and warns about (-Wrestrict) in Release builds.
        std::string aside = path + ".unreadable";
        if (number != 0) {
            aside += '.';
            aside += std::to_string(number);
        }
        std::error_code error;
        const fs::file_type type = fs::symlink_status(aside, error).type();
        if (type == fs::file_type::none) {
            return {};  // cannot tell whether the name is free, so nothing may be overwritten
        }
        if (type != fs::file_type::not_found) {
            continue;
        }
        fs::rename(path, aside, error);
        return error ? std::string() : aside;
    }
}

}  // namespace save_system

namespace {

// Where write() puts the new save: in `folder` (the store's own handle, or one opened for the player's
// symlink, which `owned` then holds) under `name`, with `mode`.
struct WriteTarget {
    int folder = -1;
    std::string name;
    mode_t mode = kNewSaveMode;
    int owned = -1;
};

// What is at `name` in the open `folder`, by the same rule as SaveStore::inspect(): the player's own symlink
// to a regular file of theirs is followed, and the file it names replaced; anything else is replaced by a new
// save under `name`.
WriteTarget targetAt(int folder, const std::string& name, uid_t player) {
    WriteTarget target{folder, name, kNewSaveMode, -1};
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return target;
    }
    if (S_ISLNK(status.st_mode) && status.st_uid == player) {
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlinkat(folder, name.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) {
            return target;
        }
        link.resize(static_cast<std::size_t>(length));
        const fs::path file(link);
        const std::string parent = file.parent_path().empty() ? "." : file.parent_path().string();
        const int owned = ::openat(folder, parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const std::string fileName = file.filename().string();
        if (owned >= 0 && ::fstatat(owned, fileName.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == player) {
            return {owned, fileName, static_cast<mode_t>(status.st_mode & 0777), owned};
        }
        if (owned >= 0) {
            ::close(owned);
        }
        return target;
    }
    if (S_ISREG(status.st_mode)) {
        target.mode = status.st_mode & 0777;
    }
    return target;
}

}  // namespace

std::string joinProgramPath(const std::string& folder, const std::string& name) {
    const std::size_t nameStart = std::min(name.find_first_not_of('/'), name.size());
    if (folder.empty()) {
        return name.substr(nameStart);
    }
    const std::size_t folderEnd = folder.find_last_not_of('/');
    const std::string base = folderEnd == std::string::npos ? "" : folder.substr(0, folderEnd + 1);
    return base + '/' + name.substr(nameStart);
}

SaveStore::SaveStore(const std::string& programFolder, const std::string& userFolder,
                     const std::string& installedFolder, SaveFileSystem* files, const std::string& name)
    : player_(::geteuid()),
      name_(name),
      userFolder_(userFolder),
      userSave_(joinProgramPath(userFolder, name)),
      files_(files ? files : &ownFiles_) {
    placeSaves(programFolder, installedFolder);
}

SaveStore::~SaveStore() {
    if (folder_ >= 0) {
        ::close(folder_);
    }
}

SaveStore SaveStore::forProgram(const std::string& programFolder, const std::string& userFolder,
                                const std::string& name) {
    return SaveStore(programFolder, userFolder, ZIPGLOW_INSTALLED_BINDIR, nullptr, name);
}

bool SaveStore::isPrivateFolder(const std::string& folder) const {
    return isFolderPrivateTo(folder, player_);
}

SaveStore::Entry SaveStore::inspect(const std::string& path) const {
    Entry entry;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        // ENOTDIR: a file stands where a folder on the way should be, so no save can be there either.
        entry.kind = errno == ENOENT || errno == ENOTDIR ? Entry::Kind::Missing : Entry::Kind::Other;
        return entry;
    }
    std::string file = path;
    if (S_ISLNK(status.st_mode) && status.st_uid == player_) {
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        file = (target.is_absolute() ? target : fs::path(path).parent_path() / target).string();
        if (error || ::lstat(file.c_str(), &status) != 0 || status.st_uid != player_) {
            entry.kind = Entry::Kind::Other;
            return entry;
        }
    }
    if (!S_ISREG(status.st_mode)) {
        entry.kind = Entry::Kind::Other;
        return entry;
    }
    entry.kind = Entry::Kind::Save;
    entry.file = file;
    return entry;
}

void SaveStore::clearLeftTemporaries() const {
    removeLeftTemporaries(writePath_, player_);
}

std::optional<std::string> SaveStore::openWriteFolder() {
    struct stat status {};
    if (folder_ >= 0 && ::fstat(folder_, &status) == 0 && status.st_nlink > 0) {
        return std::nullopt;
    }
    // The folder was removed: the per-user one is made anew, at its own path; the program folder is not.
    if (folder_ >= 0 && !inUserFolder_) {
        return missingFolderReason();
    }
    if (folder_ >= 0) {
        ::close(folder_);
        folder_ = -1;
    }
    if (!isAbsolute(writePath_)) {
        return missingFolderReason();
    }
    const int error = files_->openFolder(fs::path(writePath_).parent_path().string(), folder_);
    return error == 0 ? std::nullopt : std::optional(std::generic_category().message(error));
}

SaveStore::FileIdentity SaveStore::saveNow() const {
    struct stat status {};
    if (folder_ < 0 || ::fstatat(folder_, name_.c_str(), &status, 0) != 0) {
        return {};
    }
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size), static_cast<std::int64_t>(status.st_ctim.tv_sec),
            static_cast<std::int64_t>(status.st_ctim.tv_nsec)};
}

std::optional<std::string> SaveStore::replaceSave(const std::string& text) {
    // The new save takes the place of the file that holds the old one, the player's symlink staying.
    const WriteTarget target = targetAt(folder_, name_, player_);
    std::optional<std::string> failure =
        replaceDurably(*files_, target.folder, target.name, text, target.mode);
    if (target.owned >= 0) {
        ::close(target.owned);
    }
    return failure;
}

}  // namespace zipglow
