// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <thread>

namespace zipglow {

// Runs a nested event loop that a precise single-shot timer ends; ExcludeUserInputEvents leaves
// the player's input queued for the main loop instead of dropping it.
void waitServingWindowSystem(int milliseconds) {
    const QCoreApplication* app = QCoreApplication::instance();
    // With no application, or off its thread, there is no event loop to serve, so a plain sleep
    // stands in.
    if (!app || QThread::currentThread() != app->thread()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

namespace {

/// Ends `loop` at the first click or new key press anywhere in the program, and keeps every piece of the
/// player's input from going further meanwhile.
class InputEndsWait : public QObject {
  public:
    explicit InputEndsWait(QEventLoop& loop) : loop_(loop) {}
    bool ended() const { return ended_; }

    // Returning true swallows the event: every input kind listed is swallowed whether or not it
    // ends the wait, while paints, timers and window-system messages fall to the default and go
    // on.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::TouchBegin:
                end();
                return true;
            case QEvent::KeyPress:
                if (!repeats(*static_cast<QKeyEvent*>(event))) {
                    end();
                }
                return true;
            // The last release's scan code and time let the next press be told apart as a repeat.
            case QEvent::KeyRelease: {
                const auto& release = *static_cast<QKeyEvent*>(event);
                releasedKey_ = release.nativeScanCode();
                releasedAt_ = release.timestamp();
                return true;
            }
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::ShortcutOverride:
            case QEvent::ContextMenu:
                return true;
            default:
                return false;
        }
    }

  private:
    void end() {
        ended_ = true;
        loop_.quit();
    }
    // A key the player holds down repeats as a release and a press at the same moment, which the toolkit
    // does not always mark as a repeat.
    bool repeats(const QKeyEvent& press) const {
        // Example: a held key with scan code 30 gives a release and a press both stamped 5000; the
        // press matches and ends nothing. A scan code of 0 never counts as a match.
        return press.isAutoRepeat() ||
               (press.nativeScanCode() != 0 && press.nativeScanCode() == releasedKey_ &&
                press.timestamp() == releasedAt_);
    }

    QEventLoop& loop_;
    bool ended_ = false;
    quint32 releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

}  // namespace

bool waitServingWindowSystemUntilInput(int milliseconds) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return false;
    }
    QEventLoop loop;
    InputEndsWait filter(loop);
    // Installed on the application, the filter sees input for every window; the loop below runs
    // without ExcludeUserInputEvents so that input reaches it, and the filter is removed before
    // returning so later input flows as usual.
    app->installEventFilter(&filter);
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    app->removeEventFilter(&filter);
    return filter.ended();
}

void waitServingWindowSystemUntil(const std::function<bool()>& done) {
    constexpr int kAskEveryMs = 5;
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        while (!done()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kAskEveryMs));
        }
        return;
    }
    // When done is already true, no loop is entered at all.
    if (done()) {
        return;
    }
    QEventLoop loop;
    QTimer ask;
    ask.setInterval(kAskEveryMs);
    // The check runs every 5 ms on the timer; the loop ends only once done gives true, with no
    // time limit.
    QObject::connect(&ask, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    ask.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zipglow
