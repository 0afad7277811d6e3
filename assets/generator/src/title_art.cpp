// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "title_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

#include "blur.h"
#include "colours.h"
#include "lettering.h"
#include "menu_layout.h"
#include "shapes.h"

namespace zipglow::art {

namespace {

// Half the frame's width, 165 units; the halo and the tile arch are centred on it.
constexpr qreal kCentreX = kMenuFrame.width() / 2;
constexpr qreal kTileSide = 26;
// Centre to centre, so unrotated tiles of side 26 leave a 9-unit gap.
constexpr qreal kTileSpacing = 35;

struct Sparkle {
    QPointF centre;
    qreal radius;
};

// Centres and radii in menu frame units; every centre lies above kTitleBottom (154.8), in the
// title area.
constexpr std::array<Sparkle, 7> kSparkles = {{{{38, 34}, 6},
                                               {{294, 28}, 5},
                                               {{24, 96}, 4},
                                               {{306, 92}, 6.5},
                                               {{262, 146}, 3.5},
                                               {{60, 140}, 4.5},
                                               {{120, 12}, 3}}};

// A four-pointed twinkle: long thin rays along the axes.
QPolygonF twinkle(QPointF centre, qreal radius) {
    QPolygonF corners;
    // Eight corners at 45° steps clockwise from straight up: even ones reach the full radius along
    // the axes, odd ones only a fifth of it on the diagonals, so radius 5 gives rays of 5 and
    // waists of 1.
    for (int i = 0; i < 8; ++i) {
        const qreal reach = (i % 2 == 0) ? radius : radius * 0.2;
        const qreal angle = i * std::numbers::pi / 4;
        corners << centre + QPointF(reach * std::sin(angle), -reach * std::cos(angle));
    }
    return corners;
}

// A faint warm light behind the title, an ellipse that has faded out before the first plate.
void paintHalo(QPainter& painter) {
    constexpr qreal kCentreY = 80;
    constexpr qreal kSquash = 0.48;
    painter.save();
    painter.translate(kCentreX, kCentreY);
    // Squashing the y axis turns the round gradient of radius 175 into an ellipse 84 units tall,
    // so it has faded out by y 164, above the first plate at 168.
    painter.scale(1, kSquash);
    QRadialGradient halo(QPointF(0, 0), 175);
    halo.setColorAt(0, QColor(255, 112, 16, 56));
    halo.setColorAt(0.5, QColor(255, 112, 16, 26));
    halo.setColorAt(1, QColor(255, 112, 16, 0));
    // Dividing by kSquash undoes the squash on the rect, so it covers the whole frame width from
    // the top down to kTitleBottom + 10, about 164.8.
    painter.fillRect(
        QRectF(-kCentreX, -kCentreY / kSquash, kMenuFrame.width(), (kTitleBottom + 10) / kSquash), halo);
    painter.restore();
}

void paintTile(QPainter& painter, QPointF centre, qreal degrees, const QColor& colour) {
    // The save and restore keep each tile's translate and rotate from piling onto the next one.
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    const QRectF box(-kTileSide / 2, -kTileSide / 2, kTileSide, kTileSide);
    QColor glow = colour;
    glow.setAlpha(210);
    paintSoftened(painter, roundedRect(box, 4), glow, 6);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, colour.lighter(135));
    fill.setColorAt(1, colour.darker(115));
    painter.fillPath(roundedRect(box, 4), fill);
    // A star of radius 9.36 for a 26-unit tile, moved down by starCentreIn so its ink sits in the
    // middle of the box.
    const qreal star = kTileSide * 0.36;
    painter.setPen(QPen(QColor(255, 255, 255, 220), 1.1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(starPolygon(starCentreIn(box, star), star));
    painter.restore();
}

// The five cell colours on a gentle arch over the title.
void paintTileArch(QPainter& painter) {
    constexpr std::array<int, 5> kOrder = {2, 0, 1, 4, 3};
    for (int k = -2; k <= 2; ++k) {
        // For k from -2 to 2, x runs 95 to 235 and y is 48, 34.5, 30, 34.5, 48, so the middle tile
        // is highest; each tile is also turned 8° per step, -16° to 16°.
        const QPointF centre(kCentreX + k * kTileSpacing, 30 + 4.5 * k * k);
        paintTile(painter, centre, k * 8.0,
                  kCellColours[static_cast<size_t>(kOrder[static_cast<size_t>(k + 2)])]);
    }
}

void paintSparkles(QPainter& painter) {
    for (const Sparkle& sparkle : kSparkles) {
        QPainterPath shape;
        shape.addPolygon(twinkle(sparkle.centre, sparkle.radius));
        shape.closeSubpath();
        // The blurred glow goes down first so the solid twinkle covers its centre.
        paintSoftened(painter, shape, QColor(255, 200, 120), sparkle.radius * 0.5);
        painter.fillPath(shape, QColor(255, 248, 232));
    }
}

}  // namespace

void paintTitleArt(QPainter& painter, const Words& edition) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintHalo(painter);
    paintTileArch(painter);
    paintSparkles(painter);
    // The state is restored before the lettering, so it starts from the caller's painter state;
    // drawn last, it lies over the halo, tiles and sparkles.
    painter.restore();
    paintLettering(painter, edition);
}

}  // namespace zipglow::art
