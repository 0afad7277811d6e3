// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Windows has a class of its own with the same interface.
#ifdef _WIN32
#include "platform/single_instance_windows.h"
#else

#include <QObject>

#include <chrono>
#include <functional>
#include <string>

class QSocketNotifier;

namespace zipglow {

/// One copy of the game at a time for each save. The first copy holds an advisory lock on the save's folder
/// and listens on a local socket named after the save's path, in a folder of the player's own; a copy
/// started after it asks it to come to the front and ends. Copies with different saves (started from
/// different folders) run side by side. The lock is the kernel's: it is free the moment its holder is gone,
/// however it ended and whatever PID namespace it ran in, and taking it writes nothing.
///
/// The socket is a plain Unix one rather than Qt's: the network module and the libraries under it would
/// make every start slower.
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
    bool locked() const { return lock_ >= 0 || nameLock_ >= 0; }

    /// For a later copy: asks the first one to come to the front and waits at most `wait`, never blocking
    /// longer, for its answer. True once a copy run by the same user has answered.
    bool askFirstToShow(std::chrono::milliseconds wait) const;

    /// For a later copy: asks the first one to come to the front. The exit status for this copy: success
    /// once the first has answered, otherwise failure, with one line on the standard error.
    int handOverToFirst() const;

    /// For the first copy: `show` runs, on the event thread, when later copies of the same user ask: once
    /// for all the requests taken at one wake-up, of which there are at most a few.
    void onShowRequest(std::function<void()> show) { show_ = std::move(show); }

    /// Lets go of the lock and the socket at once, for an end that skips destructors.
    void release();

    /// The path of the socket the first copy listens on for `savePath`, named after the save's absolute
    /// path: in the user's runtime folder when that is theirs alone, otherwise in the save's folder when
    /// that is; empty when neither is (then no copy listens).
    static std::string socketPath(const std::string& savePath);

  private:
    bool takeLock(const std::string& folder);
    void listen();
    void answer();

    std::string savePath_;
    std::string socketPath_;
    int lock_ = -1;
    int nameLock_ = -1;
    bool first_ = true;
    int listener_ = -1;
    QSocketNotifier* requests_ = nullptr;
    std::function<void()> show_;
};

}  // namespace zipglow

#endif  // _WIN32
