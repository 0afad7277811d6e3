// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "side_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "black_background.h"

namespace zipglow {

SideWindow::SideWindow(QSize size, std::function<void()> onClosed) : onClosed_(std::move(onClosed)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.ico")));
    // No maximise and no resizing: the words inside are laid out for this one size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    fillBlack(*this);
    setFixedSize(size);
}

void SideWindow::openOver(QWidget* over) {
    if (over != nullptr && !isVisible()) {
        QRect frame(QPoint(), frameGeometry().size());
        frame.moveCenter(over->frameGeometry().center());
        if (const QScreen* screen = over->screen()) {
            const QRect available = screen->availableGeometry();
            frame.moveLeft(std::clamp(frame.left(), available.left(),
                                      std::max(available.left(), available.right() - frame.width())));
            frame.moveTop(std::clamp(frame.top(), available.top(),
                                     std::max(available.top(), available.bottom() - frame.height())));
        }
        move(frame.topLeft());
        // A window kept above the game's by the desktop: pressing the game's button again raises it.
        if (windowHandle() == nullptr) {
            create();
        }
        if (over->windowHandle() != nullptr) {
            windowHandle()->setTransientParent(over->windowHandle());
        }
    }
    show();
    raise();
    activateWindow();
    setFocus();
}

void SideWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SideWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClosed_) {
        onClosed_();
    }
}

}  // namespace zipglow
