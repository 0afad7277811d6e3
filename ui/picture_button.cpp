// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_button.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "picture_decoder.h"

namespace zipglow {

PictureButton::PictureButton(const QString& picturePath, QWidget* parent)
    : QWidget(parent), picturePath_(picturePath) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureButton::decodeAhead(PictureDecoder& decoder) {
    decoder_ = &decoder;
    decoder.add(picturePath_, deviceSize());
}

QSize PictureButton::deviceSize() const {
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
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
    const QSize wanted = deviceSize();
    if (picture_.size() != wanted || picture_.devicePixelRatio() != devicePixelRatioF()) {
        // Stretched once and kept at the size it is drawn: the menu picture is larger than its box at
        // scale 1, and its full-size copy would stay in memory for nothing.
        QImage stretched = decoder_ ? decoder_->take(picturePath_, wanted) : QImage();
        // Asked for once only: at another size, or for a picture it could not read, it is decoded here.
        decoder_ = nullptr;
        if (stretched.isNull()) {
            stretched = stretchedPicture(picturePath_, wanted);
        }
        picture_ = stretched.isNull() ? QPixmap() : QPixmap::fromImage(std::move(stretched));
        picture_.setDevicePixelRatio(devicePixelRatioF());
    }
    return picture_;
}

void PictureButton::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden by the game (the menu's pictures while the board is up), not with a minimised window: the
    // picture is decoded again, in a few milliseconds, when next drawn.
    if (!event->spontaneous()) {
        picture_ = QPixmap();
    }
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
