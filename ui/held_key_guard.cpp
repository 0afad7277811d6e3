// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "held_key_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zipglow {
namespace {

/// Whether `watched` is a widget of the modal window open now.
bool inModalWindow(QObject* watched) {
    const QWidget* modal = QApplication::activeModalWidget();
    const auto* widget = qobject_cast<QWidget*>(watched);
    return modal != nullptr && widget != nullptr && widget->window() == modal;
}

}  // namespace

HeldKeyGuard::HeldKeyGuard() {
    QCoreApplication::instance()->installEventFilter(this);
}

HeldKeyGuard::~HeldKeyGuard() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease) {
        return false;
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyRelease) {
        // Every release, wherever it goes: the repeat of a key held since before the box follows one.
        repeat_.released(key);
        return false;
    }
    if (!inModalWindow(watched) || !repeat_.repeats(key)) {
        return false;
    }
    if (type == QEvent::ShortcutOverride) {
        // Taken as a plain key, so that no shortcut of the box acts on it either; the press then is dropped.
        event->accept();
    }
    return true;
}

}  // namespace zipglow
