// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session_end.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWindow>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace zipglow {
namespace {

constexpr std::array kEndingSignals = {SIGTERM, SIGHUP, SIGINT};

// The signal handler touches nothing but the pipe's writing end; the exit hook, which takes no argument,
// finds the watcher here. There is one watcher at a time.
volatile sig_atomic_t signalPipe = -1;
SessionEnd* watcher = nullptr;

void onSignal(int number) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe, &byte, 1);
    errno = savedErrno;
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> save, std::function<void()> finish, std::function<void(int)> end)
    : save_(std::move(save)), finish_(std::move(finish)), end_(std::move(end)) {
    static_assert(std::tuple_size_v<decltype(previous_)> == kEndingSignals.size());
    watcher = this;
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) == 0) {
        signalPipe = pipe_[1];
        notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::signalled);
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t at = 0; at < previous_.size(); ++at) {
            ::sigaction(kEndingSignals[at], &action, &previous_[at]);
        }
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        app->installEventFilter(this);
        connect(app, &QGuiApplication::commitDataRequest, this, &SessionEnd::commitData);
        connect(app, &QGuiApplication::saveStateRequest, this, &SessionEnd::commitData);
    }
    // Qt ends the program with exit() when the display connection breaks; that still runs this hook.
    static const bool hooked =
        std::atexit(atExit) == 0 && ::pthread_atfork(nullptr, nullptr, inForkedChild) == 0;
    (void)hooked;
}

SessionEnd::~SessionEnd() {
    if (pipe_[0] >= 0) {
        for (std::size_t at = 0; at < previous_.size(); ++at) {
            ::sigaction(kEndingSignals[at], &previous_[at], nullptr);
        }
        signalPipe = -1;
        ::close(pipe_[0]);
        ::close(pipe_[1]);
    }
    watcher = nullptr;
}

void SessionEnd::endNow() {
    finish_();
    // Straight out: the game may be in the middle of an animation or a message box, and nothing that
    // is still to come in this process matters once the game is saved.
    end_(EXIT_SUCCESS);
}

void SessionEnd::signalled() {
    char bytes[16];
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    endNow();
}

void SessionEnd::inForkedChild() {
    // A library may fork a helper (the session bus's launcher, for one) that lives on until it runs
    // another program. Until then it has the game's handlers but no event loop: a SIGTERM would only write
    // into the pipe it shares with the game, ending the game and leaving the helper running. It gets back
    // what the signals did before the game took them.
    signalPipe = -1;
    if (watcher && watcher->pipe_[0] >= 0) {
        for (std::size_t at = 0; at < watcher->previous_.size(); ++at) {
            ::sigaction(kEndingSignals[at], &watcher->previous_[at], nullptr);
        }
    }
}

void SessionEnd::atExit() {
    if (watcher) {
        watcher->finish_();
    }
}

}  // namespace zipglow
