// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

namespace zipglow::art {

/// Ratio of inner to outer radius of the five-pointed stars; a little fuller than the classic 0.382.
inline constexpr qreal kStarInnerRatio = 0.42;

/// Ten corners of a five-pointed star with one point straight up, alternating outer and inner.
QPolygonF starPolygon(QPointF centre, qreal outerRadius, qreal innerRatio = kStarInnerRatio);

/// Centre for a star of this radius whose ink sits in the middle of `box` (a star reaches
/// further up than down, so its centre has to move down a touch).
QPointF starCentreIn(const QRectF& box, qreal outerRadius);

/// A closed rounded rectangle as a path.
QPainterPath roundedRect(const QRectF& rect, qreal radius);

}  // namespace zipglow::art
