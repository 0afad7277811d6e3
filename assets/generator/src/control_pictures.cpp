// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "colours.h"
#include "shapes.h"

namespace zipglow::art {
namespace {

const QColor kFace(40, 24, 10);
const QColor kInk(255, 232, 200);
const QColor kOff(150, 140, 130);
const QColor kWarning(235, 60, 40);

// A dark rounded tile with an orange edge, the panel's own colours, on which each picture is drawn in
// design units (24 across).
QImage tile(int side, const std::function<void(QPainter&)>& paint) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(static_cast<qreal>(side) / kControlDesignSide,
                  static_cast<qreal>(side) / kControlDesignSide);
    const QRectF box(0.75, 0.75, kControlDesignSide - 1.5, kControlDesignSide - 1.5);
    painter.setPen(QPen(kOrangeDeep, 1.5));
    painter.setBrush(kFace);
    painter.drawPath(roundedRect(box, 4.5));
    paint(painter);
    return image;
}

void speaker(QPainter& painter, const QColor& colour) {
    QPainterPath body;
    body.moveTo(5, 9.5);
    body.lineTo(8, 9.5);
    body.lineTo(12, 6);
    body.lineTo(12, 18);
    body.lineTo(8, 14.5);
    body.lineTo(5, 14.5);
    body.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.fillPath(body, colour);
}

void waves(QPainter& painter) {
    painter.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(10, 8.5, 6, 7), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(10, 6, 10, 12), -50 * 16, 100 * 16);
}

void cross(QPainter& painter, const QColor& colour, const QRectF& box) {
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
}

QImage soundOn(int side) {
    return tile(side, [](QPainter& painter) {
        speaker(painter, kInk);
        waves(painter);
    });
}

QImage soundOff(int side) {
    return tile(side, [](QPainter& painter) {
        speaker(painter, kOff);
        cross(painter, kOff, QRectF(14.5, 9.5, 5, 5));
    });
}

// No device: the speaker struck through in red from corner to corner.
QImage soundNone(int side) {
    return tile(side, [](QPainter& painter) {
        speaker(painter, kOff);
        waves(painter);
        painter.setPen(QPen(kWarning, 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(5, 19), QPointF(19, 5));
    });
}

// Three steps of a podium, the highest in the middle, with a star over it.
QImage leaderboard(int side) {
    return tile(side, [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.fillRect(QRectF(9.5, 12, 5, 7), kOrange);
        painter.fillRect(QRectF(4.5, 14.5, 5, 4.5), kOrangeLight);
        painter.fillRect(QRectF(14.5, 16, 5, 3), kOrangeLight);
        painter.setBrush(kInk);
        painter.drawPolygon(starPolygon(QPointF(12, 8), 4));
    });
}

// A page with lines of text and a question mark's dot beside it.
QImage rules(int side) {
    return tile(side, [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        painter.drawPath(roundedRect(QRectF(6, 4.5, 12, 15), 1.5));
        painter.setPen(QPen(kFace, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        QPainterPath hook;
        hook.moveTo(9.8, 9.5);
        hook.cubicTo(9.8, 6.6, 14.4, 6.6, 14.4, 9.3);
        hook.cubicTo(14.4, 11.2, 12, 11.3, 12, 13.5);
        painter.drawPath(hook);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kFace);
        painter.drawEllipse(QPointF(12, 16.3), 1.1, 1.1);
    });
}

// Two coloured stars with a small mark in each: the colour marks switch, struck through when off.
QImage marks(int side, bool on) {
    return tile(side, [on](QPainter& painter) {
        painter.setPen(QPen(kInk, 0.8));
        painter.setBrush(on ? kCellColours[0] : kOff);
        painter.drawPolygon(starPolygon(QPointF(8.5, 10), 5.5));
        painter.setBrush(on ? kCellColours[1] : kOff);
        painter.drawPolygon(starPolygon(QPointF(15.5, 14.5), 5.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        painter.drawEllipse(QPointF(8.5, 10.5), 1.3, 1.3);
        painter.drawRect(QRectF(14.3, 14, 2.4, 2.4));
        if (!on) {
            cross(painter, kOff, QRectF(16, 4.5, 4, 4));
        }
    });
}

}  // namespace

std::vector<ControlPicture> controlPictures() {
    return {
        {QStringLiteral("sound-on.ico"), soundOn},
        {QStringLiteral("sound-off.ico"), soundOff},
        {QStringLiteral("sound-none.ico"), soundNone},
        {QStringLiteral("leaderboard.ico"), leaderboard},
        {QStringLiteral("rules.ico"), rules},
        {QStringLiteral("marks-on.ico"), [](int side) { return marks(side, true); }},
        {QStringLiteral("marks-off.ico"), [](int side) { return marks(side, false); }},
    };
}

}  // namespace zipglow::art
