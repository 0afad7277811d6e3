// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cell_picture.h"

#include <QPainter>
#include <QPen>

#include "shapes.h"

namespace zipglow::art {

namespace {

constexpr qreal kCornerRadius = 3.5;
constexpr qreal kStarRadius = 11.5;
constexpr qreal kOutlineWidth = 1.0;
const QColor kCornerColour(0, 0, 0);  // the board behind the cells is black
const QColor kOutlineColour(255, 255, 255, 225);

}  // namespace

QImage drawCell(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(kCornerColour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(static_cast<qreal>(side) / kCellDesignSide, static_cast<qreal>(side) / kCellDesignSide);
    const QRectF cell(0, 0, kCellDesignSide, kCellDesignSide);
    // Clearing a rounded rectangle out of the dark square leaves only the four corners.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(roundedRect(cell, kCornerRadius), Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen outline(kOutlineColour, kOutlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    outline.setMiterLimit(3);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(starPolygon(starCentreIn(cell, kStarRadius), kStarRadius));
    return image;
}

}  // namespace zipglow::art
