// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include "fonts.h"

namespace zipglow::art {

/// Lit plates are live buttons; the dull one is what shows while the Continue button is hidden.
enum class PlateStyle { Lit, Dull };

/// The size, in the painter's units, that `caption` is set at on a plate filling `rect` when nothing else
/// holds it smaller: the designed size, or smaller when it would not otherwise fit; broken onto two lines
/// when one line would have to be set too small to read at the game's smallest scale. Sizes are tuned for
/// a rect of a menu button's size, which is how big the game shows every button.
qreal captionSize(const QRectF& rect, const Words& caption);

/// The outline of `caption` centred on a plate filling `rect`, set at `size`, or smaller if it does not
/// fit there at `size`, never cropped.
QPainterPath plateCaption(const QRectF& rect, const Words& caption, qreal size);

/// A rounded menu plate filling `rect`, with `caption` centred on it as plateCaption sets it at
/// `captionSize`.
void paintPlate(QPainter& painter, const QRectF& rect, const Words& caption, qreal captionSize,
                PlateStyle style);

/// The part of a plate filling `rect` that its caption may take: the designed margins inside its edges.
QRectF captionRoom(const QRectF& rect);

/// A lit plate filling a picture of `pixels`, black behind its rounded corners, its caption set at
/// `captionSize`; drawn at `shown`, the size the game shows the button at, and stretched to `pixels`, so
/// that once the game squeezes it back it matches its plate in the menu.
QImage drawButton(QSize pixels, QSizeF shown, const Words& caption, qreal captionSize);

}  // namespace zipglow::art
