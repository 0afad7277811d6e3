// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapes.h"

#include <cmath>
#include <numbers>

namespace zipglow::art {

QPolygonF starPolygon(QPointF centre, qreal outerRadius, qreal innerRatio) {
    QPolygonF corners;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = (i % 2 == 0) ? outerRadius : outerRadius * innerRatio;
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        corners << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
    return corners;
}

QPointF starCentreIn(const QRectF& box, qreal outerRadius) {
    // The lower points reach cos(36°) of the radius below the centre, the top one a full radius above.
    const qreal below = outerRadius * std::cos(std::numbers::pi / 5);
    return {box.center().x(), box.center().y() + (outerRadius - below) / 2};
}

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

}  // namespace zipglow::art
