// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <cstdlib>
#include <functional>

class QSessionManager;

namespace zipglow {

/// Ends the program without a word when its session ends, on Windows: when Windows logs off or shuts
/// down (WM_QUERYENDSESSION comes to the game as Qt's commit-data request, WM_ENDSESSION as a quit while
/// the window is open) and on the console's Ctrl+C, Ctrl+Break and close events when the game was
/// started from a console. The last settled game is saved first. When Windows only asks whether it may
/// end the session, the game is saved and goes on.
///
/// The console handler runs on a thread of its own; it hands the work to the event thread and waits
/// there, since Windows ends the process once the handler returns. One watcher at a time.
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
    void commitData(QSessionManager& manager);
    static int __stdcall onConsoleEvent(unsigned long type);
    static void atExit();

    std::function<void()> save_;
    std::function<void()> finish_;
    std::function<void(int)> end_;
};

}  // namespace zipglow
