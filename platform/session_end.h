// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#ifndef _WIN32
#include <signal.h>
#endif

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
///
/// On Windows the same ends come as Qt's commit-data request and quit (WM_QUERYENDSESSION and
/// WM_ENDSESSION) and as the console's Ctrl+C, Ctrl+Break and close events; the console handler runs on a
/// thread of its own, hands the work to the event thread and waits there, since Windows ends the process
/// once the handler returns.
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
#ifdef _WIN32
    static int __stdcall onConsoleEvent(unsigned long type);
#else
    void signalled();
    /// Runs in the child of every fork of the process: gives the ending signals back their earlier actions.
    static void inForkedChild();
#endif
    void commitData(QSessionManager& manager);
    static void atExit();

    std::function<void()> save_;
    std::function<void()> finish_;
    std::function<void(int)> end_;
#ifndef _WIN32
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    /// What SIGTERM, SIGHUP and SIGINT did before, given back when the watcher goes.
    std::array<struct sigaction, 3> previous_{};
#endif
};

}  // namespace zipglow
