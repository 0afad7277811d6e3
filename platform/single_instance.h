// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class QSocketNotifier;
class QString;
class QWinEventNotifier;

namespace zipglow {

/// One copy of the game at a time for each save. The first copy holds an advisory lock on a lock file of
/// the player's own (mode 0600, so no other user can open it, let alone lock it) in each private place:
/// the user's runtime folder and the save's folder when no one else can change them, and a folder of the
/// player's own under /tmp. It listens on a local socket named after the save, in the first of those
/// places where one can be made; a copy started after it asks it to come to the front and ends. The save
/// is named by its folder with every symlink followed, as the save store writes through them, so two
/// spellings of one folder are one save. Copies with different saves (started from different folders)
/// run side by side. The lock is the kernel's: it is free the moment its holder is gone, however it ended
/// and whatever PID namespace it ran in.
///
/// The socket is a plain Unix one rather than Qt's: the network module and the libraries under it would
/// make every start slower.
///
/// On Windows the first copy holds `save.dat.lock` open with no sharing at all, which Windows lets go of
/// however the copy ends, and waits on a named event of its session that a later copy sets to ask it to
/// come to the front; it answers through a second event.
class SingleInstance : public QObject {
  public:
    /// Takes the lock for `savePath` and listens when it got it. The save's folder is created when missing.
    /// When no lock can be taken at all, says so in one line on stderr.
    explicit SingleInstance(const std::string& savePath);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    /// False when another running copy holds the lock. True when this copy holds it, and also when no
    /// lock can be had at all (then the save store still refuses to write over a save another copy wrote).
    bool first() const { return first_; }
    /// True while this copy holds the lock; false for a later copy, and for a first one that could take
    /// no lock at all.
#ifdef _WIN32
    bool locked() const {
        return lock_ != nullptr;
    }
#else
    bool locked() const {
        return !locks_.empty();
    }
#endif

    /// For a later copy: asks the first one to come to the front and waits at most `wait`, never blocking
    /// longer, for its answer. True once a copy run by the same user has answered.
    bool askFirstToShow(std::chrono::milliseconds wait) const;

    /// For a later copy: asks the first one to come to the front. The exit status for this copy: success
    /// once the first has answered, otherwise failure, with one line on the standard error and the same in
    /// the player's language through `tell`.
    int handOverToFirst(const std::function<void(const QString&)>& tell = tellInWindow) const;
    /// Shows `text` in a message box and returns once it is closed.
    static void tellInWindow(const QString& text);

    /// For the first copy: `show` runs, on the event thread, when later copies of the same user ask: once
    /// for all the requests taken at one wake-up, of which there are at most a few.
    void onShowRequest(std::function<void()> show) {
        show_ = std::move(show);
    }

    /// Lets go of the lock and the socket at once, for an end that skips destructors.
    void release();

#ifdef _WIN32
    /// The name the events for `savePath` start with: in the session's own namespace, named after the
    /// save's absolute path, letter case aside.
    static std::wstring eventName(const std::string& savePath);
#else
    /// The paths, in the order tried, where the first copy may listen for `savePath`: one in each private
    /// place whose path fits a socket's address. Empty when there is none (then no copy listens).
    static std::vector<std::string> socketPaths(const std::string& savePath);
    /// The first of them, where the first copy listens when it can; empty when there is none.
    static std::string socketPath(const std::string& savePath);
    /// The places, folders with every symlink followed, that no other user can change, in the order they
    /// are used: the runtime folder, the save's real folder `realSaveFolder`, the player's folder in /tmp.
    static std::vector<std::string> privatePlaces(const std::string& realSaveFolder);
#endif

  private:
    void listen();
    void answer();

    std::string savePath_;
    bool first_ = true;
    std::function<void()> show_;
#ifdef _WIN32
    std::wstring eventName_;
    void* lock_ = nullptr;
    void* request_ = nullptr;
    void* answer_ = nullptr;
    QWinEventNotifier* requests_ = nullptr;
#else
    bool takeLock();
    /// Listens at `path`; false when no socket can be made there.
    bool listenAt(const std::string& path);

    std::vector<std::string> socketPaths_;
    std::string boundPath_;
    std::vector<int> locks_;
    int listener_ = -1;
    QSocketNotifier* requests_ = nullptr;
#endif
};

}  // namespace zipglow
