// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Windows has a class of its own with the same interface.
#ifdef _WIN32
#include "platform/single_instance_windows.h"
#else

#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <string>

class QSocketNotifier;

namespace zipglow {

/// One copy of the game at a time for each save. The first copy holds a lock beside the save and listens
/// on a local socket named after the save's path; a copy started after it asks it to come to the front and
/// ends. Copies with different saves (started from different folders) run side by side.
///
/// The socket is a plain Unix one rather than Qt's: the network module and the libraries under it would
/// make every start slower.
class SingleInstance : public QObject {
  public:
    /// Takes the lock `savePath`.lock, taking over one left behind by a copy that is gone, and listens when
    /// it got it. The save's folder is created when missing.
    explicit SingleInstance(const std::string& savePath);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    /// False when another running copy holds the lock. True when this copy holds it, and also when no
    /// lock can be made there at all: a folder that takes no lock never keeps the game from starting, and
    /// nothing then guards the save.
    bool first() const { return first_; }

    /// For a later copy: asks the first one to come to the front and waits at most `wait` for its answer.
    /// True once it has answered.
    bool askFirstToShow(std::chrono::milliseconds wait) const;

    /// For a later copy: asks the first one to come to the front. The exit status for this copy: success
    /// once the first has answered, otherwise failure, with one line on the standard error.
    int handOverToFirst() const;

    /// For the first copy: `show` runs, on the event thread, whenever a later copy asks.
    void onShowRequest(std::function<void()> show) { show_ = std::move(show); }

    /// Lets go of the lock and the socket at once, for an end that skips destructors.
    void release();

    /// The path of the socket the first copy listens on for `savePath`: in the user's own runtime folder,
    /// named after the save's absolute path.
    static std::string socketPath(const std::string& savePath);

  private:
    void listen();
    void answer();

    std::string savePath_;
    std::string socketPath_;
    QLockFile lock_;
    bool first_ = true;
    int listener_ = -1;
    QSocketNotifier* requests_ = nullptr;
    std::function<void()> show_;
};

}  // namespace zipglow

#endif  // _WIN32
