// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plate.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

#include "colours.h"
#include "fonts.h"
#include "menu_layout.h"
#include "shapes.h"

namespace zipglow::art {

namespace {

constexpr qreal kRadius = 14;
constexpr qreal kEdgeWidth = 2;
constexpr qreal kCaptionSize = 27;
constexpr qreal kCaptionOutline = 3.5;
// The room a caption may take on its plate; a longer one is set smaller until it fits.
constexpr qreal kCaptionWidthShare = 0.84;
constexpr qreal kCaptionHeightShare = 0.74;
// A caption that one line would set smaller than this (in pixels at scale 1) is broken onto two lines
// when that sets it larger.
constexpr qreal kSmallestOneLineSize = 16;
// From one baseline to the next, in caption sizes.
constexpr qreal kLineSpacing = 1.08;

struct PlateColours {
    QColor top, middle, bottom, edge, gloss, text, textOutline;
};

PlateColours coloursOf(PlateStyle style) {
    if (style == PlateStyle::Lit) {
        return {kOrangeLight, kOrange,    kOrangeDeep, kOrangeEdge, QColor(255, 255, 255, 130),
                Qt::white,    kOrangeEdge};
    }
    return {QColor(128, 100, 74),      QColor(104, 80, 58),   QColor(82, 61, 43), QColor(48, 34, 22),
            QColor(255, 240, 220, 45), QColor(196, 178, 154), QColor(48, 34, 22)};
}

void paintBody(QPainter& painter, const QRectF& rect, const PlateColours& colours) {
    const QRectF inside = rect.adjusted(kEdgeWidth / 2, kEdgeWidth / 2, -kEdgeWidth / 2, -kEdgeWidth / 2);
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, colours.top);
    fill.setColorAt(0.5, colours.middle);
    fill.setColorAt(1, colours.bottom);
    painter.setPen(QPen(colours.edge, kEdgeWidth));
    painter.setBrush(fill);
    painter.drawPath(roundedRect(inside, kRadius - kEdgeWidth / 2));
}

// A soft sheen over the upper half, the way light catches a rounded glossy button.
void paintGloss(QPainter& painter, const QRectF& rect, const QColor& gloss) {
    const QRectF sheen(rect.left() + 5, rect.top() + 3, rect.width() - 10, rect.height() * 0.46);
    QLinearGradient fade(sheen.topLeft(), sheen.bottomLeft());
    fade.setColorAt(0, gloss);
    QColor clear = gloss;
    clear.setAlpha(0);
    fade.setColorAt(1, clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    painter.drawPath(roundedRect(sheen, kRadius - 4));
}

/// A caption's outline and the size it is set at.
struct SetCaption {
    QPainterPath outline;
    qreal size = 0;
};

// How much `ink` has to shrink to fit `room`; 1 when it fits already.
qreal shrinkToFit(const QRectF& ink, const QSizeF& room) {
    return std::min({1.0, room.width() / ink.width(), room.height() / ink.height()});
}

QPainterPath twoLinesAt(const Words& first, const Words& second, qreal size) {
    QPainterPath lines;
    const QPainterPath top = textOutline(first, size, QFont::Bold);
    const QPainterPath bottom = textOutline(second, size, QFont::Bold);
    lines.addPath(top.translated(-top.boundingRect().center().x(), 0));
    lines.addPath(bottom.translated(-bottom.boundingRect().center().x(), size * kLineSpacing));
    return lines;
}

// The caption broken at the space at `at`, each line centred under the other, at `size` or smaller if
// the two lines need it.
SetCaption twoLines(const Words& caption, qsizetype at, qreal size, const QSizeF& room) {
    const Words first{caption.text.left(at), caption.family};
    const Words second{caption.text.mid(at + 1), caption.family};
    const qreal fitting = size * shrinkToFit(twoLinesAt(first, second, size).boundingRect(), room);
    return {twoLinesAt(first, second, fitting), fitting};
}

// The caption at `size` or the largest size below it at which it fits the room: on one line, or broken
// onto two when one line would be set smaller than the smallest size for one line and two lines set it
// larger. Sizes are set anew rather than scaled, as the font would draw them there.
SetCaption fitCaption(const Words& caption, qreal size, const QSizeF& room) {
    const qreal oneLineSize =
        size * shrinkToFit(textOutline(caption, size, QFont::Bold).boundingRect(), room);
    SetCaption best{textOutline(caption, oneLineSize, QFont::Bold), oneLineSize};
    if (best.size < std::min(size, kSmallestOneLineSize)) {
        for (qsizetype at = caption.text.indexOf(QLatin1Char(' ')); at > 0;
             at = caption.text.indexOf(QLatin1Char(' '), at + 1)) {
            SetCaption broken = twoLines(caption, at, size, room);
            if (broken.size > best.size) {
                best = std::move(broken);
            }
        }
    }
    return best;
}

void paintCaption(QPainter& painter, const QRectF& rect, const Words& caption, qreal size,
                  const PlateColours& colours) {
    const QPainterPath text = plateCaption(rect, caption, size);
    QColor shadow = colours.textOutline;
    shadow.setAlpha(140);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(shadow, kCaptionOutline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(text.translated(0, 1.5));
    painter.setPen(QPen(colours.textOutline, kCaptionOutline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(text);
    painter.fillPath(text, colours.text);
}

}  // namespace

QRectF captionRoom(const QRectF& rect) {
    QRectF room(QPointF(), QSizeF(rect.width() * kCaptionWidthShare, rect.height() * kCaptionHeightShare));
    room.moveCenter(rect.center());
    return room;
}

qreal captionSize(const QRectF& rect, const Words& caption) {
    return fitCaption(caption, kCaptionSize, captionRoom(rect).size()).size;
}

QPainterPath plateCaption(const QRectF& rect, const Words& caption, qreal size) {
    return centredOn(fitCaption(caption, size, captionRoom(rect).size()).outline, rect.center());
}

void paintPlate(QPainter& painter, const QRectF& rect, const Words& caption, qreal captionSize,
                PlateStyle style) {
    const PlateColours colours = coloursOf(style);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintBody(painter, rect, colours);
    paintGloss(painter, rect, colours.gloss);
    paintCaption(painter, rect, caption, captionSize, colours);
    painter.restore();
}

QImage drawButton(QSize pixels, QSizeF shown, const Words& caption, qreal captionSize) {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.scale(pixels.width() / shown.width(), pixels.height() / shown.height());
    paintPlate(painter, QRectF(QPointF(0, 0), shown), caption, captionSize, PlateStyle::Lit);
    return image;
}

}  // namespace zipglow::art
