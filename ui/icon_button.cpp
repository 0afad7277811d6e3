// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon_button.h"

#include <QPainter>

#include "icon_picture.h"

namespace zipglow {

IconButton::IconButton(const QString& iconPath, const QString& name, const QString& description,
                       QWidget* parent)
    : PictureButton(iconPath, parent), iconPath_(iconPath) {
    setAccessibleName(name);
    setAccessibleDescription(description);
    setToolTip(name);
    // Tab stays with the designed buttons and the board.
    setFocusPolicy(Qt::NoFocus);
}

void IconButton::setIcon(const QString& iconPath) {
    if (iconPath != iconPath_) {
        iconPath_ = iconPath;
        picture_ = QPixmap();
        pictureFor_ = QSize();
        update();
    }
}

void IconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture for the button's size on screen (its size in the window's own pixels below a device
    // ratio of 1, as a QIcon would take it), scaled only a little more as it is drawn.
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = ratio > 1.0 ? (QSizeF(size()) * ratio).toSize() : size();
    if (wanted != pictureFor_) {
        picture_ = iconPicture(iconPath_, wanted);
        pictureFor_ = wanted;
    }
    painter.drawPixmap(rect(), picture_);
}

}  // namespace zipglow
