// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace zipglow::art {

/// A soft copy of `image` for glows and shadows: three box passes along each axis, which together come close
/// to a Gaussian. Radii are in pixels; everything outside the image counts as transparent.
QImage blurred(const QImage& image, int radiusX, int radiusY);

/// Paints `shape` filled with `brush` and softened by a blur of about `radius` deviation, both in the
/// painter's current units; used for glows and drop shadows. The painter must draw on a QImage.
void paintSoftened(QPainter& painter, const QPainterPath& shape, const QBrush& brush, qreal radius);

}  // namespace zipglow::art
