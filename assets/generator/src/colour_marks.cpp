// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour_marks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "cell_picture.h"
#include "shapes.h"

namespace zipglow::art {
namespace {

// Draws one light mark with a dark, translucent edge, chosen by colour index, on a transparent
// square. It is drawn in 32-unit cell design space scaled to `side`, at the same star centre the
// cell overlay uses, so a mark lands inside the star's outline at every size.
const QColor kMarkFill(255, 255, 255);
const QColor kMarkEdge(0, 0, 0, 200);

QPainterPath markShape(int colour, QPointF centre) {
    QPainterPath path;
    // Every shape is sized from this design-unit radius: the dot has radius 3.57, and the square's
    // side is 1.44 × 4.2 ≈ 6.05.
    const qreal r = 4.2;
    switch (colour) {
        case 1:
            path.addEllipse(centre, r * 0.85, r * 0.85);
            break;
        case 2:
            path.moveTo(centre + QPointF(0, -r));
            path.lineTo(centre + QPointF(r * 0.95, r * 0.7));
            path.lineTo(centre + QPointF(-r * 0.95, r * 0.7));
            path.closeSubpath();
            break;
        case 3:
            path.addRect(QRectF(centre - QPointF(r * 0.72, r * 0.72), QSizeF(r * 1.44, r * 1.44)));
            break;
        case 4:
            path.moveTo(centre + QPointF(0, -r));
            path.lineTo(centre + QPointF(r * 0.8, 0));
            path.lineTo(centre + QPointF(0, r));
            path.lineTo(centre + QPointF(-r * 0.8, 0));
            path.closeSubpath();
            break;
        // Any index other than 1 to 4 reaches this branch, out-of-range ones included. The two
        // overlapping bars are merged into one outline, so the pen strokes only the cross's outer
        // edge and not where the bars meet.
        default: {
            const qreal arm = r * 0.36;
            path.addRect(QRectF(centre.x() - r, centre.y() - arm, 2 * r, 2 * arm));
            path.addRect(QRectF(centre.x() - arm, centre.y() - r, 2 * arm, 2 * r));
            path.setFillRule(Qt::WindingFill);
            path = path.simplified();
            break;
        }
    }
    return path;
}

}  // namespace

QImage drawColourMark(int colour, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // At side 64 both factors are 2, so the 1-unit pen is drawn 2 pixels wide.
    painter.scale(static_cast<qreal>(side) / kCellDesignSide, static_cast<qreal>(side) / kCellDesignSide);
    // The middle of the cell's star, where its outline leaves the most room.
    const QRectF cell(0, 0, kCellDesignSide, kCellDesignSide);
    // The same radius as the cell overlay's star, so the centre matches that star.
    const QPointF centre = starCentreIn(cell, 11.5);
    painter.setPen(QPen(kMarkEdge, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kMarkFill);
    painter.drawPath(markShape(colour, centre));
    return image;
}

}  // namespace zipglow::art
