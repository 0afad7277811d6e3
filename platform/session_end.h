// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Windows has a class of its own with the same interface.
#ifdef _WIN32
#include "platform/session_end_windows.h"
#else

#include <QObject>

#include <signal.h>

#include <array>
#include <cstdlib>
#include <functional>

class QSessionManager;
class QSocketNotifier;

namespace zipglow {

/// Ends the program without a word when its session ends: on SIGTERM, SIGHUP or SIGINT (what a logout,
/// a shutdown or a terminal sends), when the desktop orders the application to quit while its window is
/// open, and when the display connection is lost. The last settled game is saved first. When the session
/// manager only asks for the data to be committed, the game is saved and goes on.
///
/// A signal merely writes a byte into a pipe that the event loop watches; all the work happens on the
/// event thread, which the game serves even during its animations. One watcher at a time.
/// Carries out its part of the game's rules of time, stated once in docs/architecture.md.
class SessionEnd : public QObject {
  public:
    /// `save` writes the last settled game and returns once it is written; `finish` does the same and lets
    /// go of what must not outlive the program. `end` ends the process with the status given; it must not
    /// return (tests give one that does).
    SessionEnd(
        std::function<void()> save, std::function<void()> finish,
        std::function<void(int)> end = [](int status) { std::_Exit(status); });
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    /// Finishes and ends the program with status 0.
    void endNow();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void signalled();
    void commitData(QSessionManager& manager);
    static void atExit();

    std::function<void()> save_;
    std::function<void()> finish_;
    std::function<void(int)> end_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    /// What SIGTERM, SIGHUP and SIGINT did before, given back when the watcher goes.
    std::array<struct sigaction, 3> previous_{};
};

}  // namespace zipglow

#endif  // _WIN32
