// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the session's end does alike on every system; how the system says that the session ends is in
// session_end.cpp and session_end_windows.cpp.

#include "session_end.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QWindow>

namespace zipglow {
namespace {

bool anyWindowShown() {
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SessionEnd::commitData(QSessionManager&) {
    // The session's end may still be called off (another program may refuse it), or this may only be a
    // checkpoint of the session: the game goes on, and the session ends it later by a signal or a quit.
    save_();
}

bool SessionEnd::eventFilter(QObject* watched, QEvent* event) {
    // A quit that would close an open window comes from the desktop ending the session (the session
    // manager's "die", or Windows' WM_ENDSESSION): the game's own quit closes its window first and asks
    // nothing more.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit && anyWindowShown()) {
        endNow();
        return true;
    }
    return false;
}

}  // namespace zipglow
