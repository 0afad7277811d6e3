// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_button.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace zipglow {

PictureButton::PictureButton(const QString& picturePath, QWidget* parent)
    : QWidget(parent), picturePath_(picturePath) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap& picture = pictureForBox();
    if (picture.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.drawPixmap(rect(), picture);
}

const QPixmap& PictureButton::pictureForBox() {
    const QSize wanted = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (picture_.size() != wanted || picture_.devicePixelRatio() != devicePixelRatioF()) {
        // Stretched once and kept at the size it is drawn: the menu picture is larger than its box at
        // scale 1, and its full-size copy would stay in memory for nothing.
        const QImage original(picturePath_);
        picture_ = original.isNull() || wanted.isEmpty()
                       ? QPixmap()
                       : QPixmap::fromImage(
                             original.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        picture_.setDevicePixelRatio(devicePixelRatioF());
    }
    return picture_;
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

}  // namespace zipglow
