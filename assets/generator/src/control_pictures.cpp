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
const QColor kBulb(255, 226, 120);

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

// A lit bulb with three rays over it: the hint.
QImage hint(int side) {
    return tile(side, [](QPainter& painter) {
        painter.setPen(QPen(kOrangeLight, 1.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(12, 2.6), QPointF(12, 4.2));
        painter.drawLine(QPointF(5.2, 5.6), QPointF(6.4, 6.8));
        painter.drawLine(QPointF(18.8, 5.6), QPointF(17.6, 6.8));
        QPainterPath bulb;
        bulb.addEllipse(QPointF(12, 11), 4.8, 4.8);
        QPainterPath neck;
        neck.addRect(QRectF(9.6, 13.5, 4.8, 3.2));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBulb);
        painter.drawPath(bulb.united(neck));
        painter.setBrush(kInk);
        painter.drawRect(QRectF(9.8, 17.2, 4.4, 1.3));
        painter.drawRect(QRectF(10.4, 19, 3.2, 1.3));
    });
}

// A curved arrow in the panel's ink: it leaves the bottom, swings round the right and runs back along the
// top to its head at the left; `forward` mirrors it, for the move played again. Off, it is drawn in grey.
QImage turnArrow(int side, bool forward, bool on) {
    return tile(side, [forward, on](QPainter& painter) {
        if (forward) {
            painter.translate(kControlDesignSide, 0);
            painter.scale(-1, 1);
        }
        const QColor ink = on ? kInk : kOff;
        QPainterPath stroke;
        stroke.moveTo(9, 18);
        stroke.lineTo(13.5, 18);
        stroke.cubicTo(20, 18, 20, 8.5, 13.5, 8.5);
        stroke.lineTo(9.5, 8.5);
        painter.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(stroke);
        QPainterPath head;
        head.moveTo(4.5, 8.5);
        head.lineTo(10.5, 4);
        head.lineTo(10.5, 13);
        head.closeSubpath();
        painter.setPen(QPen(ink, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(ink);
        painter.drawPath(head);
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
        {QStringLiteral("hint.ico"), hint},
        {QStringLiteral("undo.ico"), [](int side) { return turnArrow(side, false, true); }},
        {QStringLiteral("undo-off.ico"), [](int side) { return turnArrow(side, false, false); }},
        {QStringLiteral("redo.ico"), [](int side) { return turnArrow(side, true, true); }},
        {QStringLiteral("redo-off.ico"), [](int side) { return turnArrow(side, true, false); }},
    };
}

}  // namespace zipglow::art
