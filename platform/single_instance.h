// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <string>

class QSocketNotifier;
class QWinEventNotifier;

namespace zipglow {

/// One copy of the game at a time for each save. The first copy holds an advisory lock on the save's folder
/// and listens on a local socket named after the save's path, in a folder of the player's own; a copy
/// started after it asks it to come to the front and ends. Copies with different saves (started from
/// different folders) run side by side. The lock is the kernel's: it is free the moment its holder is gone,
/// however it ended and whatever PID namespace it ran in, and taking it writes nothing.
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
        return lock_ >= 0 || nameLock_ >= 0;
    }
#endif

    /// For a later copy: asks the first one to come to the front and waits at most `wait`, never blocking
    /// longer, for its answer. True once a copy run by the same user has answered.
    bool askFirstToShow(std::chrono::milliseconds wait) const;

    /// For a later copy: asks the first one to come to the front. The exit status for this copy: success
    /// once the first has answered, otherwise failure, with one line on the standard error.
    int handOverToFirst() const;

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
    /// The path of the socket the first copy listens on for `savePath`, named after the save's absolute
    /// path: in the user's runtime folder when that is theirs alone, otherwise in the save's folder when
    /// that is; empty when neither is (then no copy listens).
    static std::string socketPath(const std::string& savePath);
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
    bool takeLock(const std::string& folder);

    std::string socketPath_;
    int lock_ = -1;
    int nameLock_ = -1;
    int listener_ = -1;
    QSocketNotifier* requests_ = nullptr;
#endif
};

}  // namespace zipglow
