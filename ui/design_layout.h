// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

class QPainter;

namespace zipglow {

/// Lays the window's controls out at their designed places (330 × 453 design pixels), scaled as one
/// picture to the window's present size, keeping its proportions, centred on black. Each control is
/// given its designed rectangle once, and moved and sized whenever the window changes size; a view paints
/// in its own design coordinates through designPainter().
class DesignLayout {
  public:
    /// `design` is the size of the whole picture in design pixels.
    explicit DesignLayout(QSize design);

    /// Places `control` at `designRect` now and at every later resize, until placed anew.
    void place(QWidget* control, const QRect& designRect);
    /// Lays every placed control out for a window of `size`.
    void resize(QSize size);
    /// Window pixels per design pixel.
    qreal scale() const { return scale_; }
    /// Where `designRect` lies in the window.
    QRect map(const QRect& designRect) const;

  private:
    struct Placed {
        QPointer<QWidget> control;
        QRect designRect;
    };

    QSize design_;
    qreal scale_ = 1;
    QPoint origin_;
    std::vector<Placed> placed_;
};

/// Scales `painter`, opened on `view`, so that it paints in design pixels: `designSize` design pixels span
/// the whole view, whatever size the layout gave it.
void paintInDesignPixels(QPainter& painter, const QWidget& view, QSizeF designSize);

/// The view's window pixels per design pixel, given the view's size in design pixels.
qreal designScale(const QWidget& view, QSizeF designSize);

}  // namespace zipglow
