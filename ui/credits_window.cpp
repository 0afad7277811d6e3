// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credits_window.h"

#include <QPlainTextEdit>

#include <utility>

namespace zipglow {
namespace {

const char* const kCredits = QT_TRANSLATE_NOOP("zipglow::CreditsWindow",
                                               "ZipGlow PC版，写于 Linux 桌面，Qt 6 制作\n"
                                               "作者：Mossfen\n"
                                               "------------------------------------\n"
                                               "本游戏免费分享，请勿用于任何商业用途。\n"
                                               "联系：请在项目的问题列表中留言\n"
                                               "仅用于反馈问题与建议，谢谢！");

}  // namespace

CreditsWindow::CreditsWindow(std::function<void()> onClosed)
    : SideWindow(QSize(312, 206), std::move(onClosed)) {
    setWindowTitle(tr("山寨者说明"));

    // The box takes the focus when the window opens. It can be read and copied from, not typed into:
    // nothing typed there would ever be read.
    auto* text = new QPlainTextEdit(tr(kCredits), this);
    text->setReadOnly(true);
    text->setGeometry(8, 8, 297, 185);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    setFocusProxy(text);
}

}  // namespace zipglow
