// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "single_instance.h"

#include <windows.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QWinEventNotifier>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "files/wide_path.h"

namespace zipglow {
namespace {

using Clock = std::chrono::steady_clock;

void closeHandle(void*& handle) {
    if (handle) {
        ::CloseHandle(static_cast<HANDLE>(handle));
        handle = nullptr;
    }
}

DWORD remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<DWORD>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

}  // namespace

std::wstring SingleInstance::eventName(const std::string& savePath) {
    // Windows names are the same whatever their letter case, so the same save is found however it is
    // spelled.
    const QString absolute =
        QDir::toNativeSeparators(QFileInfo(QString::fromStdString(savePath)).absoluteFilePath().toLower());
    const QByteArray hash = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex();
    return L"Local\\zipglow-" + QString::fromLatin1(hash.left(32)).toStdWString();
}

SingleInstance::SingleInstance(const std::string& savePath)
    : savePath_(savePath), eventName_(eventName(savePath)) {
    const QString lockPath = QString::fromStdString(savePath) + QStringLiteral(".lock");
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    // No sharing: while this copy runs, every other open of the file fails with a sharing violation.
    // Windows closes the handle, and deletes the file, however the process ends, so no lock goes stale.
    const HANDLE lock =
        ::CreateFileW(widePath(lockPath.toStdString()).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0,
                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (lock == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        first_ = error != ERROR_SHARING_VIOLATION;
        if (first_) {
            std::fprintf(stderr,
                         "zipglow: cannot make sure that no other copy of the game uses %s (%s); a save "
                         "changed by another copy will not be written over\n",
                         savePath_.c_str(), windowsErrorText(error).c_str());
        }
        return;
    }
    lock_ = lock;
    listen();
}

SingleInstance::~SingleInstance() {
    release();
}

void SingleInstance::listen() {
    // Events made with the default security of the player's token: other users cannot open them.
    request_ = ::CreateEventW(nullptr, FALSE, FALSE, (eventName_ + L"-show").c_str());
    answer_ = ::CreateEventW(nullptr, FALSE, FALSE, (eventName_ + L"-shown").c_str());
    if (!request_ || !answer_) {
        closeHandle(request_);
        closeHandle(answer_);
        return;
    }
    requests_ = new QWinEventNotifier(static_cast<HANDLE>(request_), this);
    connect(requests_, &QWinEventNotifier::activated, this, &SingleInstance::answer);
}

void SingleInstance::release() {
    delete requests_;
    requests_ = nullptr;
    closeHandle(request_);
    closeHandle(answer_);
    closeHandle(lock_);
}

void SingleInstance::answer() {
    if (show_) {
        show_();
    }
    ::SetEvent(static_cast<HANDLE>(answer_));
}

bool SingleInstance::askFirstToShow(std::chrono::milliseconds wait) const {
    const Clock::time_point deadline = Clock::now() + wait;
    // The first copy makes its events a moment after taking the lock.
    HANDLE request = nullptr;
    HANDLE answer = nullptr;
    for (;;) {
        request = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, (eventName_ + L"-show").c_str());
        answer = ::OpenEventW(SYNCHRONIZE, FALSE, (eventName_ + L"-shown").c_str());
        if ((request && answer) || Clock::now() >= deadline) {
            break;
        }
        if (request) {
            ::CloseHandle(request);
        }
        if (answer) {
            ::CloseHandle(answer);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    bool answered = false;
    if (request && answer) {
        // Windows lets a program take the foreground only when the one in front allows it; this copy
        // was just started by the player, so it may pass that on.
        ::AllowSetForegroundWindow(ASFW_ANY);
        answered =
            ::SetEvent(request) && ::WaitForSingleObject(answer, remainingMs(deadline)) == WAIT_OBJECT_0;
    }
    if (request) {
        ::CloseHandle(request);
    }
    if (answer) {
        ::CloseHandle(answer);
    }
    return answered;
}

}  // namespace zipglow
