// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon_button.h"

#include <QPainter>

namespace zipglow {

IconButton::IconButton(const QString& iconPath, const QString& name, const QString& description,
                       QWidget* parent)
    : PictureButton(iconPath, parent), iconPath_(iconPath), icon_(iconPath) {
    setAccessibleName(name);
    setAccessibleDescription(description);
    setToolTip(name);
    // Tab stays with the designed buttons and the board.
    setFocusPolicy(Qt::NoFocus);
}

void IconButton::setIcon(const QString& iconPath) {
    if (iconPath != iconPath_) {
        iconPath_ = iconPath;
        icon_ = QIcon(iconPath);
        update();
    }
}

void IconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Asked for at the button's size on screen: the icon gives its nearest picture, scaled only a little.
    painter.drawPixmap(rect(), icon_.pixmap(size(), devicePixelRatioF()));
}

}  // namespace zipglow
