// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "blur.h"
#include "colours.h"
#include "shapes.h"

namespace zipglow::art {

namespace {

const QRectF kTile(2, 2, 60, 60);
constexpr qreal kTileRadius = 12;
constexpr qreal kStarRadius = 24;
const QColor kStripeLight(201, 108, 38);
const QColor kStripeDark(163, 78, 22);

// Proportions that change with size: below 32 pixels fine stripes turn to noise and a thin star outline
// fades away, so the small icons get broader stripes and an outline at least about a pixel wide.
struct Proportions {
    qreal stripeWidth;
    qreal outlineWidth;
};

Proportions proportionsFor(int side) {
    const qreal pixel = static_cast<qreal>(kIconDesignSide) / side;
    if (side < 32) {
        return {12, 0.9 * pixel};
    }
    return {6, 1.4};
}

void paintStripes(QPainter& painter, qreal stripeWidth) {
    painter.save();
    painter.setClipPath(roundedRect(kTile, kTileRadius));
    painter.fillRect(kTile, kStripeLight);
    painter.translate(kTile.center());
    painter.rotate(-45);
    for (qreal x = -48 + stripeWidth / 2; x < 48; x += 2 * stripeWidth) {
        painter.fillRect(QRectF(x, -48, stripeWidth, 96), kStripeDark);
    }
    painter.restore();
}

// Light falls from the top left: a lifted middle, darker rim, and a crisp edge.
void paintTileShading(QPainter& painter) {
    const QPainterPath tile = roundedRect(kTile, kTileRadius);
    QRadialGradient depth(QPointF(24, 20), 52);
    depth.setColorAt(0, QColor(255, 214, 150, 80));
    depth.setColorAt(0.6, QColor(255, 214, 150, 0));
    depth.setColorAt(1, QColor(40, 14, 0, 120));
    painter.fillPath(tile, depth);
    painter.setPen(QPen(QColor(96, 40, 6), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(roundedRect(kTile.adjusted(0.75, 0.75, -0.75, -0.75), kTileRadius - 0.75));
}

// Each arm is split down its middle into a bright face and an orange face; faces turned away from the
// light are a shade darker.
void paintFacets(QPainter& painter, const QPolygonF& star, QPointF centre) {
    const QPointF light(-0.6, -0.8);
    for (int i = 0; i < 10; ++i) {
        const QPolygonF face({centre, star[i], star[(i + 1) % 10]});
        const QPointF middle = (star[i] + star[(i + 1) % 10]) / 2 - centre;
        const qreal facing =
            (middle.x() * light.x() + middle.y() * light.y()) / std::hypot(middle.x(), middle.y());
        const qreal shade = 0.5 + 0.5 * facing;  // 0 facing away, 1 facing the light
        const bool bright = i % 2 == 1;
        const QColor colour = bright ? QColor::fromRgbF(1.0, 0.93 + 0.07 * shade, 0.82 + 0.18 * shade)
                                     : QColor::fromRgbF(1.0, 0.46 + 0.16 * shade, 0.04 + 0.12 * shade);
        painter.setPen(QPen(colour, 0.3));
        painter.setBrush(colour);
        painter.drawPolygon(face);
    }
}

void paintStar(QPainter& painter, qreal outlineWidth) {
    const QPointF centre = starCentreIn(kTile, kStarRadius);
    const QPolygonF star = starPolygon(centre, kStarRadius);
    QPainterPath outline;
    outline.addPolygon(star);
    outline.closeSubpath();
    paintSoftened(painter, outline.translated(0.8, 1.6), QColor(30, 10, 0, 170), 1.6);
    paintFacets(painter, star, centre);
    painter.setPen(QPen(kBrownDark, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

}  // namespace

QImage drawIcon(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(static_cast<qreal>(side) / kIconDesignSide, static_cast<qreal>(side) / kIconDesignSide);
    const Proportions proportions = proportionsFor(side);
    paintStripes(painter, proportions.stripeWidth);
    paintTileShading(painter);
    paintStar(painter, proportions.outlineWidth);
    return image;
}

}  // namespace zipglow::art
