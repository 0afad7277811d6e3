// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clear_burst_look.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/board.h"
#include "score_panel_view.h"

namespace zipglow {
namespace {

// Sparks per burst, spaced evenly round the circle.
constexpr int kSparks = 6;
// The cell picture's star reaches this far from the cell's middle.
constexpr qreal kStarRadius = 11;
// The central star's radius grows by this much at full spread, from 11 to 20 board pixels.
constexpr qreal kStarGrowth = 9;
// How far sparks travel beyond their 4-pixel start from the cell's middle: they end 26 pixels out.
constexpr qreal kSparkReach = 22;
// A spark's starting radius; it shrinks to half by the end of the burst.
constexpr qreal kSparkRadius = 5;
// The cell flashes for this part of its burst.
constexpr float kFlashPart = 0.3F;
// Size of the points text, made bold in drawPoints.
constexpr qreal kPointsPointSize = 14;
// Board pixels the points climb over their time.
constexpr qreal kPointsRise = 24;
// The points stand still in sight until this part of their time, then fade.
constexpr float kPointsFadeFrom = 0.65F;
// And grow to their size over this first part.
constexpr float kPointsGrowPart = 0.12F;
// Nearly opaque black, stroked behind the white text so the points stay readable over any cell
// colour.
constexpr QColor kOutline{0, 0, 0, 220};

/// Fast at first, slowing to a stop at 1.
qreal easeOut(float progress) {
    // Progress 0.5 leaves 0.5, whose cube 0.125 gives 0.875, so most of the movement is done in
    // the first half; progress outside 0 to 1 is clamped first.
    const qreal left = 1.0 - std::clamp<qreal>(progress, 0, 1);
    return 1.0 - left * left * left;
}

/// A five-pointed star around `centre`, a point upwards turned by `turn` radians.
QPainterPath star(QPointF centre, qreal radius, qreal turn) {
    // Inner corners sit at 45% of the radius, between the five outer points.
    constexpr qreal kInner = 0.45;
    QPainterPath path;
    // Ten corners alternate outer and inner, 36 degrees apart, starting straight up (angle −π/2)
    // plus `turn`.
    for (int corner = 0; corner < 10; ++corner) {
        const qreal reach = corner % 2 == 0 ? radius : radius * kInner;
        const qreal angle = turn - std::numbers::pi / 2 + corner * std::numbers::pi / 5;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * reach;
        if (corner == 0) {
            path.moveTo(at);
        } else {
            path.lineTo(at);
        }
    }
    path.closeSubpath();
    return path;
}

QColor withAlpha(QColor colour, qreal opacity) {
    colour.setAlphaF(static_cast<float>(std::clamp<qreal>(opacity, 0, 1)));
    return colour;
}

void drawBurst(QPainter& painter, const ClearBursts::Burst& burst) {
    const QColor colour = QColor::fromRgb(burst.colour);
    const QRectF cell(homeLeft(burst.cell), homeTop(burst.cell), kCellSize, kCellSize);
    const QPointF centre = cell.center();
    const qreal spread = easeOut(burst.progress);
    const qreal fading = 1.0 - burst.progress;
    if (burst.progress < kFlashPart) {
        painter.setPen(Qt::NoPen);
        // Flash opacity falls linearly from 0.85 to none over the first 0.3 of progress: at 0.15
        // it is 0.425.
        painter.setBrush(withAlpha(colour.lighter(170), 0.85 * (1.0 - burst.progress / kFlashPart)));
        painter.drawRoundedRect(cell.adjusted(2, 2, -2, -2), 4, 4);
    }
    // Each cell's sparks fly at angles of their own, so that a group does not burst in a grid.
    const qreal turn = (burst.cell * 37 % 72) * std::numbers::pi / 180;
    painter.setPen(QPen(withAlpha(Qt::white, fading), 0.8));
    // The fill stays fully opaque until progress 0.375 (fading 0.625 × 1.6 = 1), then fades with
    // the burst.
    painter.setBrush(withAlpha(colour.lighter(140), std::min<qreal>(1, fading * 1.6)));
    for (int spark = 0; spark < kSparks; ++spark) {
        const qreal angle = turn + spark * 2 * std::numbers::pi / kSparks;
        // Sparks start 4 pixels from the middle and reach 26 once spread is 1.
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * (4 + kSparkReach * spread);
        // Each spark's radius shrinks from 5 to 2.5 as progress runs to 1.
        painter.drawPath(star(at, kSparkRadius * (1.0 - 0.5 * burst.progress), angle));
    }
    painter.setBrush(Qt::NoBrush);
    // The outline's opacity falls with the square of fading, sooner than the sparks; its width
    // narrows from 2.8 to 0.6 pixels.
    painter.setPen(QPen(withAlpha(Qt::white, fading * fading), 2.2 * fading + 0.6, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    // The central star grows from radius 11 to 20 and turns by up to 0.35 radians as spread goes
    // from 0 to 1.
    painter.drawPath(star(centre, kStarRadius + kStarGrowth * spread, 0.35 * spread));
}

void drawPoints(QPainter& painter, const ClearBursts::Points& points, const QRectF& inSight) {
    QFont font = panelFont();
    font.setPointSizeF(kPointsPointSize);
    font.setBold(true);
    const QString text = QStringLiteral("+%1").arg(points.points);
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    const qreal height = metrics.ascent();
    // The text scales from 60% to full size over the first 12% of its time: at progress 0.06 it is
    // at 0.8.
    const qreal grown =
        points.progress < kPointsGrowPart ? 0.6 + 0.4 * points.progress / kPointsGrowPart : 1.0;
    // At progress 0.825 the opacity is 0.175 / 0.35 = 0.5; it reaches 0 at progress 1.
    const qreal opacity =
        points.progress < kPointsFadeFrom ? 1.0 : (1.0 - points.progress) / (1.0 - kPointsFadeFrom);
    // Starts at the group's column and row in cell pitches, then rises by up to 24 pixels, quickly
    // at first.
    QPointF middle(points.column * kCellPitch,
                   points.row * kCellPitch - kPointsRise * easeOut(points.progress));
    // Whole, inside what is seen of the board.
    const qreal halfWidth = width / 2 + 2;
    const qreal halfHeight = height / 2 + 2;
    // The middle is clamped so that the text's full width, plus a 2-pixel margin, stays in sight.
    // Scaling by `grown` is about this middle, so the smaller early text stays inside too.
    middle.setX(std::clamp(middle.x(), inSight.left() + halfWidth, inSight.right() - halfWidth));
    middle.setY(std::clamp(middle.y(), inSight.top() + halfHeight, inSight.bottom() - halfHeight));
    QPainterPath path;
    // The left edge is at -width/2 and the baseline at height/2, which centres the text's ascent
    // on the origin that translate then moves to `middle`.
    path.addText(QPointF(-width / 2, height / 2), font, text);
    painter.save();
    painter.translate(middle);
    painter.scale(grown, grown);
    painter.setOpacity(opacity);
    // The outline is stroked before the fill, so the white covers the inner half of the 3.5-pixel
    // stroke and only a dark rim shows outside.
    painter.strokePath(path, QPen(kOutline, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, Qt::white);
    painter.restore();
}

}  // namespace

void drawBursts(QPainter& painter, const std::vector<ClearBursts::Burst>& bursts) {
    // An empty list returns before save, leaving the painter as it was.
    if (bursts.empty()) {
        return;
    }
    // Save and restore keep the antialiasing hint and the pens and brushes drawBurst sets from
    // reaching the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ClearBursts::Burst& burst : bursts) {
        drawBurst(painter, burst);
    }
    painter.restore();
}

void drawRisingPoints(QPainter& painter, const std::vector<ClearBursts::Points>& points,
                      const QRect& inSight) {
    if (points.empty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ClearBursts::Points& rising : points) {
        drawPoints(painter, rising, QRectF(inSight));
    }
    painter.restore();
}

}  // namespace zipglow
