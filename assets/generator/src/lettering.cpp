// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lettering.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

#include "blur.h"
#include "colours.h"
#include "fonts.h"
#include "menu_layout.h"
#include "shapes.h"

namespace zipglow::art {

namespace {

// Paints the menu title in menu design units: the name, an edition tag under its right end, and a
// credit line. Each item is centred horizontally on the frame by its ink bounds. The name is built
// first because the tag takes its position from the name's ink. paintLettering wraps everything in
// save and restore, so the antialiasing hint does not stay on the caller's painter.
constexpr qreal kCentreX = kMenuFrame.width() / 2;
constexpr qreal kNameSize = 60;
constexpr qreal kNameBaseline = 112;
constexpr qreal kEditionSize = 11.5;
constexpr qreal kCreditSize = 11;
constexpr qreal kCreditBaseline = 150;

QPainterPath nameOutline() {
    const QPainterPath name = textOutline({QStringLiteral("ZipGlow")}, kNameSize, QFont::Bold);
    // textOutline starts on baseline y = 0, so this shift both centres the ink and puts it on
    // baseline 112.
    return name.translated(kCentreX - name.boundingRect().center().x(), kNameBaseline);
}

void paintName(QPainter& painter, const QPainterPath& name) {
    // A wide orange glow and then a tighter yellow one, both beneath the stroke and fill drawn
    // next.
    paintSoftened(painter, name, QColor(255, 104, 0), 9);
    paintSoftened(painter, name, QColor(255, 190, 60, 200), 3);
    painter.setPen(QPen(kBrownDark, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The fill goes on after the 3-wide stroke and covers its inner half, leaving a 1.5-wide dark
    // rim outside the letters.
    painter.drawPath(name);
    const QRectF ink = name.boundingRect();
    // The gradient runs from the top of the ink down to the baseline; anything lower keeps the
    // last colour.
    QLinearGradient fill(ink.topLeft(), QPointF(ink.left(), kNameBaseline));
    fill.setColorAt(0, QColor(255, 251, 214));
    fill.setColorAt(0.45, QColor(255, 214, 92));
    fill.setColorAt(1, kOrange);
    painter.fillPath(name, fill);
}

// The edition ("PC版") in a small orange-edged tag, tucked under the end of the name.
void paintEdition(QPainter& painter, const QRectF& nameInk, const Words& edition) {
    const QPainterPath text = textOutline(edition, kEditionSize, QFont::Bold);
    const QRectF textInk = text.boundingRect();
    // The tag's right edge meets the name's ink, with 6 units of padding on each side of the text.
    // Text 30 wide gives a tag 42 wide and 17.5 tall, starting 9 below the baseline.
    const QRectF tag(nameInk.right() - textInk.width() - 12, kNameBaseline + 9, textInk.width() + 12,
                     kEditionSize + 6);
    painter.setPen(QPen(kOrange, 1.2));
    painter.setBrush(QColor(255, 141, 26, 40));
    painter.drawPath(roundedRect(tag, 4));
    painter.fillPath(centredOn(text, tag.center()), kOrangeLight);
}

void paintCredit(QPainter& painter) {
    const QPainterPath credit = textOutline({QStringLiteral("by Mossfen")}, kCreditSize, QFont::Normal);
    // Centred by its ink, like the name.
    const qreal left = kCentreX - credit.boundingRect().center().x();
    painter.fillPath(credit.translated(left, kCreditBaseline), QColor(186, 180, 172));
}

}  // namespace

void paintLettering(QPainter& painter, const Words& edition) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath name = nameOutline();
    paintName(painter, name);
    paintEdition(painter, name.boundingRect(), edition);
    paintCredit(painter);
    painter.restore();
}

}  // namespace zipglow::art
