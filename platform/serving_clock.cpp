/*
 * Lets waits on the event thread keep answering the window system while holding back user input;
 * off that thread, a wait is a plain sleep.
 */
#include "serving_clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <thread>

namespace zipglow {
namespace {

bool onEventThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

}  // namespace

void serveWindowSystem() {
    if (onEventThread()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void serveWindowSystemFor(int milliseconds) {
    if (!onEventThread()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    QEventLoop loop;
    // The timer quits only this loop, and a precise timer keeps the pause close to the time asked.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void ServingClock::sleepUntil(Duration moment) {
    serveWindowSystem();
    clock_.sleepUntil(moment);
}

}  // namespace zipglow
