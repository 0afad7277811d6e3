// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plate.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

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
// The room a caption may take across its plate; a longer one is set smaller until it fits.
constexpr qreal kCaptionWidthShare = 0.84;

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

QPainterPath captionOutline(const QString& caption, qreal width) {
    const QPainterPath text = textOutline(caption, kCaptionSize, QFont::Bold);
    const qreal room = width * kCaptionWidthShare;
    if (text.boundingRect().width() <= room) {
        return text;
    }
    return textOutline(caption, kCaptionSize * room / text.boundingRect().width(), QFont::Bold);
}

void paintCaption(QPainter& painter, const QRectF& rect, const QString& caption,
                  const PlateColours& colours) {
    const QPainterPath text = centredOn(captionOutline(caption, rect.width()), rect.center());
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

void paintPlate(QPainter& painter, const QRectF& rect, const QString& caption, PlateStyle style) {
    const PlateColours colours = coloursOf(style);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintBody(painter, rect, colours);
    paintGloss(painter, rect, colours.gloss);
    paintCaption(painter, rect, caption, colours);
    painter.restore();
}

QImage drawButton(QSize pixels, QSizeF shown, const QString& caption) {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.scale(pixels.width() / shown.width(), pixels.height() / shown.height());
    paintPlate(painter, QRectF(QPointF(0, 0), shown), caption, PlateStyle::Lit);
    return image;
}

}  // namespace zipglow::art
