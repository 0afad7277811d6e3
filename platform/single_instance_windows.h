// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <string>

class QWinEventNotifier;

namespace zipglow {

/// One copy of the game at a time for each save, on Windows. The first copy holds `save.dat.lock` open
/// with no sharing at all, so no other copy can open it while it runs and Windows lets go of it however
/// the copy ends; it also waits on a named event of its session that a later copy sets to ask it to come
/// to the front, and answers through a second event. Copies with different saves run side by side.
class SingleInstance : public QObject {
  public:
    /// Opens the lock `savePath`.lock, creating the save's folder when missing, and waits for requests
    /// when it got it.
    explicit SingleInstance(const std::string& savePath);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    /// False when another running copy holds the lock. True when this copy holds it, and also when no
    /// lock can be made there at all (then nothing guards the save).
    bool first() const { return first_; }

    /// For a later copy: asks the first one to come to the front and waits at most `wait` for its answer.
    /// True once it has answered.
    bool askFirstToShow(std::chrono::milliseconds wait) const;

    /// For a later copy: asks the first one to come to the front. The exit status for this copy: success
    /// once the first has answered, otherwise failure, with one line on the standard error.
    int handOverToFirst() const;

    /// For the first copy: `show` runs, on the event thread, whenever a later copy asks.
    void onShowRequest(std::function<void()> show) { show_ = std::move(show); }

    /// Lets go of the lock and the events at once, for an end that skips destructors.
    void release();

    /// The name the events for `savePath` start with: in the session's own namespace, named after the
    /// save's absolute path, letter case aside.
    static std::wstring eventName(const std::string& savePath);

  private:
    void listen();
    void answer();

    std::string savePath_;
    std::wstring eventName_;
    void* lock_ = nullptr;
    void* request_ = nullptr;
    void* answer_ = nullptr;
    QWinEventNotifier* requests_ = nullptr;
    bool first_ = true;
    std::function<void()> show_;
};

}  // namespace zipglow
