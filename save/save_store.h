// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "save/save_file_system.h"
#include "save/save_files.h"
#include "save/save_format.h"
#include "save/save_slot.h"
#include "save/text_slot.h"

namespace zipglow {

/// `folder` and `name` with exactly one '/' between them (a '\\' on Windows), whatever either brings; an
/// empty folder gives `name` alone.
std::string joinProgramPath(const std::string& folder, const std::string& name);

/// Finds, reads and replaces the one save file, `save.dat`. It lives in the program folder when that
/// folder is the player's own (no other user can change anything in it) and a file can be created there,
/// otherwise in the per-user folder; a copy installed for the whole system always keeps it in the
/// per-user folder. Paths are bytes in any encoding; a folder that is not an absolute path is never used.
///
/// On Windows the same rules hold with the system's means: a folder is the player's own by its owner and
/// access list, links and junctions are never read through, the save's folder is held open so that it
/// cannot be renamed or removed while the game runs, and modes have no meaning.
class SaveStore : public SaveSlot, public TextSlot {
  public:
    /// Decides once, now, where saves go: a program folder equal to `installedFolder` (where a
    /// system-wide install puts the program), or one that another user owns or may write to, is never
    /// written to or read from, even by someone who could write there. Whether the program folder takes
    /// files is tried by creating a temporary file there as write() does; nothing else is touched.
    ///
    /// The folder saves go to is opened once, when it is first there, and every save is written relative
    /// to it: renaming the folders around it while the game runs cannot send the save anywhere else.
    /// `files` does the writing when given, and must then outlive the store.
    ///
    /// `name` is the file's name: the save's own by default; the game's other small files (the best games,
    /// the settings) are kept beside it by stores of their own, under the same rules.
    SaveStore(const std::string& programFolder, const std::string& userFolder,
              const std::string& installedFolder = {}, SaveFileSystem* files = nullptr,
              const std::string& name = kSaveFileName);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    /// The save's own file name.
    static constexpr const char* kSaveFileName = "save.dat";

    /// The store of the running program, whose folder is compared with the configured install folder.
    static SaveStore forProgram(const std::string& programFolder, const std::string& userFolder,
                                const std::string& name = kSaveFileName);

    /// The save load() reads: the one where saves are written when it exists, otherwise the one in the
    /// other folder when that exists, otherwise (no save anywhere) the write location.
    std::string readPath() const;
    /// Where write() puts the save; fixed for the life of the store.
    const std::string& writePath() const override { return writePath_; }
    /// Where the last load() moved an unreadable save; empty when it moved nothing.
    const std::string& keptAsidePath() const { return keptAside_; }
    std::string unreadablePath() const override { return keptAside_.empty() ? readPath() : keptAside_; }
    const std::string& filePath() const override { return writePath_; }

    /// Reads the save at readPath(). With nothing there it returns NoSave and leaves an empty save (mode
    /// 0600) at the write location. Anything that is not a readable save, including a FIFO, a device, a
    /// folder, or a symlink that is not the player's own to a file of theirs, is returned as Unreadable
    /// without being waited on, and renamed to `save.dat.unreadable` (or `.unreadable.N`, never over an
    /// older one) where the folder allows it. Also removes what saves cut off by a crash left behind.
    SaveReadResult load() override;

    /// Replaces the save at writePath() with `text` so that a crash leaves either the old save or the new
    /// one, never a mix, creating the per-user folder (mode 0700) when needed. A save that is no longer the
    /// one this store found at its start, last read or last wrote (another copy of the game, or anyone
    /// else, changed it) is not written over: the reason is then kSaveChangedByAnotherCopy. That holds
    /// with or without the lock that keeps a second copy of the game away. The new save keeps the
    /// mode of the one it replaces, or is 0600. When `save.dat` is the player's own symlink to a file of
    /// theirs, that file is replaced and the symlink kept. Returns nothing on success, otherwise a short
    /// reason such as "No space left on device". A failure leaves the old save untouched and no temporary
    /// file behind, except a failure to sync the folder, which comes after the new save took its place
    /// and is reported because the save may not survive a power cut.
    std::optional<std::string> write(const std::string& text) override;
    /// Reads the file at readPath() as load() does, without judging its text: `readable` says whether the
    /// bytes read are good, and a file that is not (or that cannot be read at all) is kept aside as load()
    /// keeps an unreadable save. Nothing is created when nothing is there.
    TextReadResult readText(const std::function<bool(const std::string&)>& readable) override;
    /// Writes at once, on the caller's thread.
    void autosave(const std::string& text) override { autosaveFailure_ = write(text); }
    std::optional<std::string> autosaveFailure() const override { return autosaveFailure_; }

  private:
    /// What stands at a save's name; see save_store_system.h.
    struct Entry;
    /// readText() without taking note of what the file is now.
    TextReadResult readFileText(const std::function<bool(const std::string&)>& readable);

    /// Settles where saves go, as the constructor says, and opens that folder.
    void placeSaves(const std::string& programFolder, const std::string& installedFolder);
    /// Whether `folder` is the player's own: no other user can change anything in it.
    bool isPrivateFolder(const std::string& folder) const;
    /// What is at `path`, by this system's rule of what a save is.
    Entry inspect(const std::string& path) const;
    /// Removes what saves cut off by a crash left beside the write location.
    void clearLeftTemporaries() const;
    /// Puts `text` in the place of the save in the open write folder, as write() says.
    std::optional<std::string> replaceSave(const std::string& text);
    void createEmptySave();
    /// The handle of the folder saves go to, opened when it is first there; a program folder that was
    /// removed is not made anew. Nothing on success, otherwise why there is none.
    std::optional<std::string> openWriteFolder();
    /// A save as the system knows it: where it lies (device and file number, or on Windows the volume's
    /// serial number and the file's index on it), its size and the last time it changed (on POSIX the
    /// change time, which every write, rename and chmod moves on; on Windows the last write), to the
    /// nanosecond or 100 ns. A file number freed by one save and handed to the next (as ext4 does) still
    /// leaves the time and mostly the size apart, and a save rewritten in place keeps its number but not
    /// its time.
    struct FileIdentity {
        std::uint64_t device = 0;
        std::uint64_t file = 0;
        std::uint64_t size = 0;
        std::int64_t changedSeconds = 0;
        std::int64_t changedFraction = 0;

        bool operator==(const FileIdentity&) const = default;
    };
    /// What now stands at the save's name, followed to the player's own file; all zeros for nothing.
    FileIdentity saveNow() const;

#ifndef _WIN32
    uid_t player_;
#endif
    std::string name_;
    std::string userFolder_;
    std::string userSave_;
    std::string programSave_;
    bool inUserFolder_ = false;
    std::string writePath_;
    std::string keptAside_;
    std::optional<std::string> autosaveFailure_;
#ifdef _WIN32
    WindowsSaveFileSystem ownFiles_;
#else
    PosixSaveFileSystem ownFiles_;
#endif
    SaveFileSystem* files_;
    int folder_ = -1;
    FileIdentity lastSeen_;
};

}  // namespace zipglow
