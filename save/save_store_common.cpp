// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the save store does alike on every system; what each system does its own way is in save_store.cpp
// and save_store_windows.cpp, behind save_store_system.h.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "files/small_file.h"
#include "save/save_files.h"
#include "save/save_store.h"
#include "save/save_store_system.h"

namespace zipglow {
namespace {

using save_system::isAbsolute;

// A save is about 300 bytes; reading stops here so that a huge stray file cannot exhaust memory.
constexpr std::size_t kMostBytesRead = 1 << 20;

}  // namespace

void SaveStore::placeSaves(const std::string& programFolder, const std::string& installedFolder) {
    // An installed copy is shared by every player of the machine, and a folder others may change (on
    // Windows, one under C:\ that every signed-in user may write to, or a shared drive) may hold anything
    // they put there for the player to open; the store then knows only the per-user save.
    const bool installed = !installedFolder.empty() && programFolder == installedFolder;
    const bool usable = !installed && isAbsolute(programFolder) && isPrivateFolder(programFolder);
    programSave_ = usable ? joinProgramPath(programFolder, name_) : userSave_;
    inUserFolder_ = !usable || !acceptsNewFilesBeside(programSave_);
    writePath_ = inUserFolder_ ? userSave_ : programSave_;
    openWriteFolder();
    lastSeen_ = saveNow();
}

std::string SaveStore::readPath() const {
    // The write location comes first: when the program folder takes no files, a save left there is
    // older than the one the game has been writing to the user folder since.
    const std::string& other = inUserFolder_ ? programSave_ : userSave_;
    const bool nothingWhereSavesGo = inspect(writePath_).kind == Entry::Kind::Missing;
    return nothingWhereSavesGo && inspect(other).kind == Entry::Kind::Save ? other : writePath_;
}

SaveReadResult SaveStore::load() {
    SaveReadResult result;
    const TextReadResult text = readText([&result](const std::string& bytes) {
        result = parseSave(bytes);
        return result.status != SaveReadStatus::Unreadable;
    });
    if (text.status == TextReadStatus::Missing) {
        createEmptySave();
        lastSeen_ = saveNow();
        return {SaveReadStatus::NoSave, {}};
    }
    if (text.status == TextReadStatus::Read) {
        return result;
    }
    SaveReadResult unreadable{SaveReadStatus::Unreadable, {}};
    unreadable.readError = text.readError;
    return unreadable;
}

TextReadResult SaveStore::readText(const std::function<bool(const std::string&)>& readable) {
    TextReadResult result = readFileText(readable);
    // What is at the path now, after any keeping aside, is what this copy has seen: a later write
    // replaces it, and refuses only what another copy put there since.
    lastSeen_ = saveNow();
    return result;
}

TextReadResult SaveStore::readFileText(const std::function<bool(const std::string&)>& readable) {
    keptAside_.clear();
    const std::string path = readPath();
    if (!isAbsolute(path)) {
        return {TextReadStatus::Missing, {}};
    }
    clearLeftTemporaries();
    const Entry entry = inspect(path);
    if (entry.kind == Entry::Kind::Missing) {
        return {TextReadStatus::Missing, {}};
    }
    const bool isFile = entry.kind == Entry::Kind::Save;
    SmallFile file = isFile ? readSmallFile(entry.file, kMostBytesRead) : SmallFile{};
    if (!isFile || !file.error.empty() || !readable(file.bytes)) {
        keptAside_ = save_system::keepAside(path);
        return {TextReadStatus::Unreadable, {}, isFile ? file.error : std::string()};
    }
    return {TextReadStatus::Read, std::move(file.bytes)};
}

std::optional<std::string> SaveStore::write(const std::string& text) {
    if (!isAbsolute(writePath_)) {
        return save_system::missingFolderReason();
    }
    if (inUserFolder_) {
        if (std::optional<std::string> failure = makeFolders(userFolder_)) {
            return failure;
        }
    }
    if (std::optional<std::string> failure = openWriteFolder()) {
        return failure;
    }
    if (saveNow() != lastSeen_) {
        return std::string(kSaveChangedByAnotherCopy);
    }
    std::optional<std::string> failure = replaceSave(text);
    // Also after a failure: one that came after the new save took the name (syncing the folder) leaves it
    // there, and one before leaves the old save as it was.
    lastSeen_ = saveNow();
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
