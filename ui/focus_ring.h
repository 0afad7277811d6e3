// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QPainter;

namespace zipglow {

/// The keyboard focus mark on the menu: a thin light ring around a button's plate, in the black margin
/// just outside it. It is placed from the button's box, never from its picture, so it fits the plates of
/// every language alike. The mouse passes through it.
class FocusRing : public QWidget {
  public:
    explicit FocusRing(QWidget* parent);

    /// Puts the ring around `box`, in the parent's coordinates, and shows it; `scale` is the window's
    /// pixels per design pixel, by which the ring and its gap grow.
    void surround(const QRect& box, qreal scale = 1);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    qreal scale_ = 1;
};

/// The look of the focus mark, on the menu and on the board: a light band of `width` along the inside of
/// `outer`, with rounded corners of `radius`, and a dark line inside the band so that the mark stands out
/// against light colours too.
void drawFocusMark(QPainter& painter, const QRectF& outer, qreal width, qreal radius);

}  // namespace zipglow
