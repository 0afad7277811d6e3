// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <thread>

namespace zipglow {

void waitServingWindowSystem(int milliseconds) {
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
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
    if (done()) {
        return;
    }
    QEventLoop loop;
    QTimer ask;
    ask.setInterval(kAskEveryMs);
    QObject::connect(&ask, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    ask.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zipglow
