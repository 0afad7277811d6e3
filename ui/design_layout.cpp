// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design_layout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zipglow {

DesignLayout::DesignLayout(QSize design) : design_(design) {}

void DesignLayout::place(QWidget* control, const QRect& designRect) {
    // A control placed again keeps its single entry, with its rectangle replaced, so resize never
    // lays it out twice.
    const auto same = std::find_if(placed_.begin(), placed_.end(),
                                   [control](const Placed& placed) { return placed.control == control; });
    if (same != placed_.end()) {
        same->designRect = designRect;
    } else {
        placed_.push_back({control, designRect});
    }
    control->setGeometry(map(designRect));
}

void DesignLayout::resize(QSize size) {
    // The smaller ratio keeps the design's proportions, and the floor of 0.1 stops a collapsed
    // window from giving zero. For a 660 × 1000 window against 330 × 453, the ratios 2.0 and about
    // 2.21 give 2.0.
    scale_ = std::max(std::min(static_cast<qreal>(size.width()) / design_.width(),
                               static_cast<qreal>(size.height()) / design_.height()),
                      0.1);
    const QSize used(static_cast<int>(std::lround(design_.width() * scale_)),
                     static_cast<int>(std::lround(design_.height() * scale_)));
    // The leftover space is split evenly on both sides. In that example the used size is 660 ×
    // 906, so the origin is (0, 47).
    origin_ = QPoint((size.width() - used.width()) / 2, (size.height() - used.height()) / 2);
    // QPointer turns null when its widget is deleted, so controls already destroyed are dropped
    // here rather than touched.
    std::erase_if(placed_, [](const Placed& placed) { return placed.control.isNull(); });
    for (const Placed& placed : placed_) {
        placed.control->setGeometry(map(placed.designRect));
    }
}

QRect DesignLayout::map(const QRect& designRect) const {
    // Edges rather than sizes are rounded, so that controls that touch in the design touch on screen.
    const auto at = [this](int design) { return static_cast<int>(std::lround(design * scale_)); };
    // At scale 1.5, a rect with left 1 and width 1 maps to edges lround(1.5) = 2 and lround(3.0) =
    // 3, and a neighbour at left 2 also starts at 3.
    const int left = origin_.x() + at(designRect.left());
    const int top = origin_.y() + at(designRect.top());
    const int right = origin_.x() + at(designRect.left() + designRect.width());
    const int bottom = origin_.y() + at(designRect.top() + designRect.height());
    return QRect(left, top, right - left, bottom - top);
}

qreal designScale(const QWidget& view, QSizeF designSize) {
    // Takes the smaller ratio, so a view stretched unevenly reports the scale of its tighter side.
    return std::min(view.width() / designSize.width(), view.height() / designSize.height());
}

void paintInDesignPixels(QPainter& painter, const QWidget& view, QSizeF designSize) {
    // Each axis is scaled on its own, so `designSize` fills the view exactly even when the view's
    // proportions differ.
    painter.scale(view.width() / designSize.width(), view.height() / designSize.height());
}

}  // namespace zipglow
