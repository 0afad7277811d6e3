// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon_picture.h"

#include <QImage>
#include <QImageReader>

namespace zipglow {
namespace {

qint64 area(QSize size) {
    return qint64(size.width()) * size.height();
}

}  // namespace

QPixmap iconPicture(const QString& path, QSize deviceSize) {
    if (deviceSize.isEmpty()) {
        return {};
    }
    QImageReader reader(path);
    // The sizes are read from the file's table of pictures; only the chosen one is decoded.
    int chosen = -1;
    QSize chosenSize;
    for (int image = 0; image < reader.imageCount(); ++image) {
        if (!reader.jumpToImage(image)) {
            continue;
        }
        const QSize size = reader.size();
        if (size.isEmpty()) {
            continue;
        }
        const bool covers = area(size) >= area(deviceSize);
        const bool chosenCovers = chosen >= 0 && area(chosenSize) >= area(deviceSize);
        const bool better = chosen < 0 || (covers && (!chosenCovers || area(size) < area(chosenSize))) ||
                            (!covers && !chosenCovers && area(size) > area(chosenSize));
        if (better) {
            chosen = image;
            chosenSize = size;
        }
    }
    if (chosen < 0 || !reader.jumpToImage(chosen)) {
        return {};
    }
    QImage picture = reader.read();
    if (picture.isNull()) {
        return {};
    }
    // In the form a pixmap keeps it, so that it is stretched exactly as QIcon stretches it.
    if (picture.hasAlphaChannel()) {
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    if (picture.width() > deviceSize.width() || picture.height() > deviceSize.height()) {
        picture = picture.scaled(picture.size().scaled(deviceSize, Qt::KeepAspectRatio),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return QPixmap::fromImage(std::move(picture));
}

}  // namespace zipglow
