// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save_store.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "files/small_file.h"
#include "files/write_access.h"
#include "save_files.h"

namespace zipglow {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveName = "save.dat";
// A save is about 300 bytes; reading stops here so that a huge stray file cannot exhaust memory.
constexpr std::size_t kMostBytesRead = 1 << 20;
constexpr mode_t kNewSaveMode = 0600;

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// What is at the save's name. A save is a regular file, or the player's own symlink to a regular file of
// theirs (a save kept in a synced folder, say), whose bytes are then in `file`. Anything else, however it
// got there, is not read through.
struct SaveEntry {
    enum class Kind { Missing, Save, Other } kind = Kind::Missing;
    std::string file;
    mode_t mode = kNewSaveMode;
};

SaveEntry inspect(const std::string& path, uid_t player) {
    SaveEntry entry;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        // ENOTDIR: a file stands where a folder on the way should be, so no save can be there either.
        entry.kind = errno == ENOENT || errno == ENOTDIR ? SaveEntry::Kind::Missing : SaveEntry::Kind::Other;
        return entry;
    }
    std::string file = path;
    if (S_ISLNK(status.st_mode) && status.st_uid == player) {
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        file = (target.is_absolute() ? target : fs::path(path).parent_path() / target).string();
        if (error || ::lstat(file.c_str(), &status) != 0 || status.st_uid != player) {
            entry.kind = SaveEntry::Kind::Other;
            return entry;
        }
    }
    if (!S_ISREG(status.st_mode)) {
        entry.kind = SaveEntry::Kind::Other;
        return entry;
    }
    entry.kind = SaveEntry::Kind::Save;
    entry.file = file;
    entry.mode = status.st_mode & 0777;
    return entry;
}

// Renames an unreadable save to the first free name of save.dat.unreadable, .unreadable.1, .2, ...
// and returns that name, or "" when the file stays where it is.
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

// Where write() puts the new save: in `folder` (the store's own handle, or one opened for the player's
// symlink, which `owned` then holds) under `name`, with `mode`.
struct WriteTarget {
    int folder = -1;
    std::string name;
    mode_t mode = kNewSaveMode;
    int owned = -1;
};

// What is at `name` in the open `folder`, by the same rule as inspect(): the player's own symlink to a
// regular file of theirs is followed, and the file it names replaced; anything else is replaced by a new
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
                     const std::string& installedFolder, SaveFileSystem* files)
    : player_(::geteuid()),
      userFolder_(userFolder),
      userSave_(joinProgramPath(userFolder, kSaveName)),
      files_(files ? files : &ownFiles_) {
    // An installed copy is shared by every player of the machine, and a folder others can write to may
    // hold anything they put there for the player to open; the store then knows only the per-user save.
    const bool installed = !installedFolder.empty() && programFolder == installedFolder;
    const bool usable = !installed && isAbsolute(programFolder) && isFolderPrivateTo(programFolder, player_);
    programSave_ = usable ? joinProgramPath(programFolder, kSaveName) : userSave_;
    inUserFolder_ = !usable || !acceptsNewFilesBeside(programSave_);
    writePath_ = inUserFolder_ ? userSave_ : programSave_;
    openWriteFolder();
}

SaveStore::~SaveStore() {
    if (folder_ >= 0) {
        ::close(folder_);
    }
}

std::optional<std::string> SaveStore::openWriteFolder() {
    struct stat status {};
    if (folder_ >= 0 && ::fstat(folder_, &status) == 0 && status.st_nlink > 0) {
        return std::nullopt;
    }
    // The folder was removed: the per-user one is made anew, at its own path; the program folder is not.
    if (folder_ >= 0 && !inUserFolder_) {
        return std::generic_category().message(ENOENT);
    }
    if (folder_ >= 0) {
        ::close(folder_);
        folder_ = -1;
    }
    if (!isAbsolute(writePath_)) {
        return std::generic_category().message(ENOENT);
    }
    const int error = files_->openFolder(fs::path(writePath_).parent_path().string(), folder_);
    return error == 0 ? std::nullopt : std::optional(std::generic_category().message(error));
}

std::pair<dev_t, ino_t> SaveStore::saveNow() const {
    struct stat status {};
    if (folder_ < 0 || ::fstatat(folder_, kSaveName, &status, 0) != 0) {
        return {0, 0};
    }
    return {status.st_dev, status.st_ino};
}

void SaveStore::refuseSavesOfOthers() {
    refuseOthers_ = true;
}

SaveStore SaveStore::forProgram(const std::string& programFolder, const std::string& userFolder) {
    return SaveStore(programFolder, userFolder, ZIPGLOW_INSTALLED_BINDIR);
}

std::string SaveStore::readPath() const {
    // The write location comes first: when the program folder takes no files, a save left there is
    // older than the one the game has been writing to the user folder since.
    const std::string& other = inUserFolder_ ? programSave_ : userSave_;
    const bool nothingWhereSavesGo = inspect(writePath_, player_).kind == SaveEntry::Kind::Missing;
    return nothingWhereSavesGo && inspect(other, player_).kind == SaveEntry::Kind::Save ? other : writePath_;
}

SaveReadResult SaveStore::load() {
    keptAside_.clear();
    const std::string path = readPath();
    if (!isAbsolute(path)) {
        return {SaveReadStatus::NoSave, {}};
    }
    removeLeftTemporaries(writePath_, player_);
    const SaveEntry entry = inspect(path, player_);
    if (entry.kind == SaveEntry::Kind::Missing) {
        createEmptySave();
        lastSeen_ = saveNow();
        return {SaveReadStatus::NoSave, {}};
    }
    const bool isSave = entry.kind == SaveEntry::Kind::Save;
    const SmallFile file = isSave ? readSmallFile(entry.file, kMostBytesRead) : SmallFile{};
    const SaveReadResult result =
        isSave && file.error.empty() ? parseSave(file.bytes) : SaveReadResult{SaveReadStatus::Unreadable, {}};
    if (result.status == SaveReadStatus::Unreadable) {
        keptAside_ = keepAside(path);
    }
    lastSeen_ = saveNow();
    return result;
}

std::optional<std::string> SaveStore::write(const std::string& text) {
    if (!isAbsolute(writePath_)) {
        return std::generic_category().message(ENOENT);
    }
    if (inUserFolder_) {
        if (const std::optional<std::string> failure = makeFolders(userFolder_)) {
            return failure;
        }
    }
    if (const std::optional<std::string> failure = openWriteFolder()) {
        return failure;
    }
    if (refuseOthers_ && saveNow() != lastSeen_) {
        return std::string("another copy of the game has changed it");
    }
    // The new save takes the place of the file that holds the old one, the player's symlink staying.
    const WriteTarget target = targetAt(folder_, kSaveName, player_);
    std::optional<std::string> failure =
        replaceDurably(*files_, target.folder, target.name, text, target.mode);
    if (target.owned >= 0) {
        ::close(target.owned);
    }
    if (!failure) {
        lastSeen_ = saveNow();
    }
    return failure;
}

void SaveStore::createEmptySave() {
    // Best effort: a missing save becomes an empty one, so that a player looking for where the game
    // keeps its save finds the file before the first quit.
    if (!inUserFolder_ || !makeFolders(userFolder_)) {
        createEmptyFile(writePath_);
        openWriteFolder();
    }
}

}  // namespace zipglow
