// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a later copy does alike on every system; how the copies find each other is in single_instance.cpp
// and single_instance_windows.cpp.

#include "single_instance.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace zipglow {
namespace {

// The later copy is gone within a second of its start either way.
constexpr std::chrono::milliseconds kAnswerWait{800};

// %1 is the save's path.
const char* const kNoAnswer = QT_TRANSLATE_NOOP(
    "zipglow::SingleInstance",
    "游戏已经在运行，但没有响应：\n%1\n\n请切换到已经打开的游戏窗口；如果找不到它，请先结束它，"
    "再启动游戏。");

}  // namespace

void SingleInstance::tellInWindow(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Zipglow"), text, QMessageBox::Ok);
    box.exec();
}

int SingleInstance::handOverToFirst(const std::function<void(const QString&)>& tell) const {
    if (askFirstToShow(kAnswerWait)) {
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "zipglow: the game is already running for %s but does not answer\n",
                 savePath_.c_str());
    // A game started from the desktop's menu has no terminal to read: the player is told in a window too.
    tell(QCoreApplication::translate("zipglow::SingleInstance", kNoAnswer)
             .arg(QString::fromLocal8Bit(savePath_.c_str())));
    return EXIT_FAILURE;
}

}  // namespace zipglow
