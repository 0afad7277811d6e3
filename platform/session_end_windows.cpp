// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session_end.h"

#include <windows.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QWindow>

#include <atomic>

namespace zipglow {
namespace {

// The console handler and the exit hook take no object, so they find the watcher here; there is one
// watcher at a time.
std::atomic<SessionEnd*> watcher{nullptr};

}  // namespace

SessionEnd::SessionEnd(std::function<void()> save, std::function<void()> finish, std::function<void(int)> end)
    : save_(std::move(save)), finish_(std::move(finish)), end_(std::move(end)) {
    watcher = this;
    ::SetConsoleCtrlHandler(reinterpret_cast<PHANDLER_ROUTINE>(&SessionEnd::onConsoleEvent), TRUE);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        app->installEventFilter(this);
        connect(app, &QGuiApplication::commitDataRequest, this, &SessionEnd::commitData);
        connect(app, &QGuiApplication::saveStateRequest, this, &SessionEnd::commitData);
    }
    static const bool hooked = std::atexit(atExit) == 0;
    (void)hooked;
}

SessionEnd::~SessionEnd() {
    ::SetConsoleCtrlHandler(reinterpret_cast<PHANDLER_ROUTINE>(&SessionEnd::onConsoleEvent), FALSE);
    watcher = nullptr;
}

void SessionEnd::endNow() {
    finish_();
    // Straight out: the game may be in the middle of an animation or a message box, and nothing that
    // is still to come in this process matters once the game is saved.
    end_(EXIT_SUCCESS);
}

int __stdcall SessionEnd::onConsoleEvent(unsigned long type) {
    SessionEnd* target = watcher;
    if (!target || (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT && type != CTRL_CLOSE_EVENT &&
                    type != CTRL_LOGOFF_EVENT && type != CTRL_SHUTDOWN_EVENT)) {
        return FALSE;
    }
    // The game's state belongs to the event thread, which the game serves even during its animations;
    // this thread waits until the game is saved and the process ends there.
    QMetaObject::invokeMethod(target, &SessionEnd::endNow, Qt::BlockingQueuedConnection);
    return TRUE;
}

void SessionEnd::atExit() {
    if (SessionEnd* target = watcher) {
        target->finish_();
    }
}

}  // namespace zipglow
