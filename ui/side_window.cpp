// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "side_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QResource>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

#include <QtGui/private/qfont_p.h>

#include "black_background.h"
#include "platform/first_frame.h"
#include "platform/memory_release.h"

namespace zipglow {
namespace {

// What the allocator holds free, the pages of the font files, and those of the pictures built into the
// program (all in one part of the program file), which a window reads as it decodes its pictures.
void giveMemoryBack() {
    giveBackMemory(QResource(QStringLiteral(":/pictures/icon.ico")).data());
}

}  // namespace

SideWindow::SideWindow(QSize size, std::function<void()> onClosed) : onClosed_(std::move(onClosed)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // No maximise and no resizing: the words inside are laid out for this one size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    fillBlack(*this);
    setFixedSize(size);
    // Its words and pictures drawn, the file pages read for them go; the letters stay in Qt's cache.
    afterFirstFrame(*this, giveMemoryBack);
}

SideWindow::~SideWindow() {
    // Once the window and its controls are gone, the next turn of the loop hands what they held back.
    if (QCoreApplication::instance() != nullptr) {
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            // Qt keeps every font face it opened, with its glyphs, until its font cache passes 4 MB, which
            // this game's few faces never do: a CJK face alone holds about 1.5 MB of FreeType's and
            // HarfBuzz's tables. The side window's words are gone, so its faces go too; the score panel's
            // is opened again when next drawn. Qt empties the same cache itself whenever fonts are added
            // or removed, so every font in use is built for that.
            QFontCache::instance()->clear();
            giveMemoryBack();
        });
    }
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
        // The game window's icon, shared rather than decoded again from the file.
        setWindowIcon(over->window()->windowIcon());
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
