#include "save_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace zipglow {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveName = "save.dat";
// A save is about 300 bytes; reading stops here so that a huge stray file cannot exhaust memory.
constexpr std::size_t kMostBytesRead = 1 << 20;

// Really creates a file: permission bits say nothing for root, read-only mounts or full quotas.
bool acceptsNewFiles(const std::string& folder) {
    const std::string probe = joinProgramPath(folder, "save.dat.probe");
    if (!std::ofstream(probe, std::ios::app)) {
        return false;
    }
    std::error_code error;
    fs::remove(probe, error);
    return true;
}

bool isSaveFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text(kMostBytesRead, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// Renames an unreadable save to the first free name of save.dat.unreadable, .unreadable.1, .2, ...
// and returns that name, or "" when the file stays where it is.
std::string keepAside(const std::string& path) {
    for (int number = 0;; ++number) {
        const std::string aside = path + ".unreadable" + (number == 0 ? "" : "." + std::to_string(number));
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

std::string reasonOf(int error) {
    return std::generic_category().message(error);
}

// The one place that uses POSIX rather than the standard library: only open, write, fsync and rename
// give a replace that survives a crash or power cut at any moment with either the old save or the new
// one on disk. The new text goes to save.dat.new, reaches the disk, and only then takes the old name.
std::optional<std::string> replaceDurably(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        return reasonOf(errno);  // whatever holds that name is not ours to remove
    }
    int error = 0;
    for (std::size_t written = 0; error == 0 && written < text.size();) {
        const ssize_t count = ::write(file, text.data() + written, text.size() - written);
        if (count > 0) {
            written += static_cast<std::size_t>(count);
        } else if (count == 0 || errno != EINTR) {
            error = count == 0 ? EIO : errno;
        }
    }
    if (error == 0 && ::fsync(file) != 0) {
        error = errno;
    }
    if (::close(file) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return reasonOf(error);
    }
    // The new name must reach the disk too. Some file systems cannot sync a folder (EINVAL) and keep
    // the file safe without it.
    const fs::path folder = fs::path(path).parent_path();
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int synced = handle < 0 ? errno : ::fsync(handle) == 0 ? 0 : errno;
    if (handle >= 0) {
        ::close(handle);
    }
    return synced == 0 || synced == EINVAL ? std::nullopt : std::optional(reasonOf(synced));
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
                     const std::string& installedFolder)
    : userFolder_(userFolder), userSave_(joinProgramPath(userFolder, kSaveName)) {
    // An installed copy is shared by every player of the machine, so its folder is never theirs to
    // save in; its store then knows only the per-user save.
    const bool installed = !installedFolder.empty() && programFolder == installedFolder;
    programSave_ = installed ? userSave_ : joinProgramPath(programFolder, kSaveName);
    inUserFolder_ = installed || !acceptsNewFiles(programFolder);
    writePath_ = inUserFolder_ ? userSave_ : programSave_;
}

SaveStore SaveStore::forProgram(const std::string& programFolder, const std::string& userFolder) {
    return SaveStore(programFolder, userFolder, ZIPGLOW_INSTALLED_BINDIR);
}

std::string SaveStore::readPath() const {
    // The write location comes first: when the program folder takes no files, a save left there is
    // older than the one the game has been writing to the user folder since.
    const std::string& other = inUserFolder_ ? programSave_ : userSave_;
    return !isSaveFile(writePath_) && isSaveFile(other) ? other : writePath_;
}

SaveReadResult SaveStore::load() {
    keptAside_.clear();
    const std::string path = readPath();
    if (!isSaveFile(path)) {
        createEmptySave();
        return {SaveReadStatus::NoSave, {}};
    }
    const std::optional<std::string> text = readText(path);
    const SaveReadResult result = text ? parseSave(*text) : SaveReadResult{SaveReadStatus::Unreadable, {}};
    if (result.status == SaveReadStatus::Unreadable) {
        keptAside_ = keepAside(path);
    }
    return result;
}

std::optional<std::string> SaveStore::write(const std::string& text) {
    if (inUserFolder_ && !userFolder_.empty()) {
        std::error_code error;
        fs::create_directories(userFolder_, error);
        if (error) {
            return error.message();
        }
    }
    return replaceDurably(writePath_, text);
}

void SaveStore::createEmptySave() const {
    // Best effort: a missing save becomes an empty one, so that a player looking for where the game
    // keeps its save finds the file before the first quit.
    std::error_code error;
    if (inUserFolder_ && !userFolder_.empty()) {
        fs::create_directories(userFolder_, error);
    }
    if (fs::symlink_status(writePath_, error).type() == fs::file_type::not_found) {
        std::ofstream(writePath_, std::ios::app);
    }
}

}  // namespace zipglow
