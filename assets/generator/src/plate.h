// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

namespace zipglow::art {

/// Lit plates are live buttons; the dull one is what shows while the Continue button is hidden.
enum class PlateStyle { Lit, Dull };

/// A rounded menu plate filling `rect`, with `caption` centred on it, set smaller when it would not
/// otherwise fit. Sizes are tuned for a rect of a menu button's size in the painter's units, which is how
/// big the game shows every button.
void paintPlate(QPainter& painter, const QRectF& rect, const QString& caption, PlateStyle style);

/// A lit plate filling a picture of `pixels`, black behind its rounded corners; drawn at `shown`, the
/// size the game shows the button at, and stretched to `pixels`, so that once the game squeezes it back
/// it matches its plate in the menu.
QImage drawButton(QSize pixels, QSizeF shown, const QString& caption);

}  // namespace zipglow::art
