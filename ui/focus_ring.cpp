// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_ring.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zipglow {
namespace {

// The ring lies wholly in the black margin around a plate: the plates are 7 pixels apart, so a ring that
// ends a pixel short of the plate leaves room between two neighbouring ones.
constexpr int kGap = 2;
constexpr int kWidth = 2;
constexpr qreal kPlateRadius = 8;

constexpr QColor kLight{255, 255, 255};
constexpr QColor kDark{0, 0, 0};

void fillBand(QPainter& painter, const QRectF& outer, qreal width, qreal radius, QColor colour) {
    QPainterPath band;
    band.addRoundedRect(outer, radius, radius);
    const qreal innerRadius = std::max<qreal>(radius - width, 0);
    band.addRoundedRect(outer.adjusted(width, width, -width, -width), innerRadius, innerRadius);
    painter.fillPath(band, colour);  // odd-even fill: the band between the two outlines
}

}  // namespace

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FocusRing::surround(const QRect& box, qreal scale) {
    scale_ = scale;
    const int margin = static_cast<int>(std::lround((kGap + kWidth) * scale));
    setGeometry(box.adjusted(-margin, -margin, margin, margin));
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFocusMark(painter, rect(), kWidth * scale_, (kPlateRadius + kGap + kWidth) * scale_);
}

void drawFocusMark(QPainter& painter, const QRectF& outer, qreal width, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fillBand(painter, outer, width, radius, kLight);
    fillBand(painter, outer.adjusted(width, width, -width, -width), 1, std::max<qreal>(radius - width, 0),
             kDark);
    painter.restore();
}

}  // namespace zipglow
