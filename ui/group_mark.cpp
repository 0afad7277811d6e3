// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "group_mark.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <array>

#include "board/board.h"
#include "score_panel_view.h"

namespace zipglow {
namespace {

constexpr int kBandWidth = 2;
constexpr QColor kDark{0, 0, 0};
constexpr QColor kPlate{0, 0, 0, 210};
constexpr qreal kPointsPointSize = 10.5;
constexpr int kPlatePadding = 3;

/// The box of the board position `index` with the gap around it, kept inside what is seen.
QRect seenBox(int index, const QRect& inSight) {
    return QRect(static_cast<int>(homeLeft(index)) - 1, static_cast<int>(homeTop(index)) - 1, kCellSize + 2,
                 kCellSize + 2)
        .intersected(inSight);
}

/// The pixels of the group, every side moved in by `inset` from the boxes of its cells (the gaps between
/// two cells of the group included, so that only the group's outside edge is outlined).
QRegion groupRegion(const std::array<bool, kCellCount>& inGroup, const QRect& inSight, int inset) {
    QRegion region;
    const auto in = [&inGroup](int index) { return inGroup[static_cast<std::size_t>(index)]; };
    for (int index = 0; index < kCellCount; ++index) {
        if (!in(index)) {
            continue;
        }
        const QRect box = seenBox(index, inSight);
        region += box.adjusted(inset, inset, -inset, -inset);
        const bool right = columnOf(index) + 1 < kColumns && in(index + 1);
        const bool below = index + kColumns < kCellCount && in(index + kColumns);
        if (right) {
            region += box.united(seenBox(index + 1, inSight)).adjusted(inset, inset, -inset, -inset);
        }
        if (below) {
            region += box.united(seenBox(index + kColumns, inSight)).adjusted(inset, inset, -inset, -inset);
        }
        if (right && below && in(index + kColumns + 1)) {
            region +=
                box.united(seenBox(index + kColumns + 1, inSight)).adjusted(inset, inset, -inset, -inset);
        }
    }
    return region;
}

void fillRegion(QPainter& painter, const QRegion& region, const QColor& colour) {
    for (const QRect& rect : region) {
        painter.fillRect(rect, colour);
    }
}

void drawPoints(QPainter& painter, const GroupMark& mark, const QRect& groupBox, const QRect& inSight) {
    QFont font = panelFont();
    font.setPointSizeF(kPointsPointSize);
    painter.setFont(font);
    const QString text = QStringLiteral("+%1").arg(mark.group.points);
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 2 * kPlatePadding, metrics.height() + kPlatePadding);
    QRect plate(QPoint(groupBox.center().x() - size.width() / 2, groupBox.top() - size.height() - 1), size);
    if (plate.top() < inSight.top()) {
        plate.moveTop(groupBox.bottom() + 2);
    }
    plate.moveLeft(std::clamp(plate.left(), inSight.left(), inSight.right() + 1 - plate.width()));
    plate.moveTop(std::clamp(plate.top(), inSight.top(), inSight.bottom() + 1 - plate.height()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPlate);
    painter.drawRoundedRect(QRectF(plate), 3, 3);
    painter.setPen(mark.style.colour);
    painter.drawText(plate, Qt::AlignCenter, text);
}

}  // namespace

void drawGroupMark(QPainter& painter, const GroupMark& mark, const QRect& inSight) {
    if (mark.group.empty()) {
        return;
    }
    std::array<bool, kCellCount> inGroup{};
    for (int index : mark.group.cells) {
        if (index >= 0 && index < kCellCount) {
            inGroup[static_cast<std::size_t>(index)] = true;
        }
    }
    painter.save();
    // Whole pixels only, so that the band is as sharp on a screen of scale 2 as on one of scale 1.
    const QRegion outside = groupRegion(inGroup, inSight, 0);
    const QRegion inside = groupRegion(inGroup, inSight, kBandWidth);
    const QRegion within = groupRegion(inGroup, inSight, kBandWidth + 1);
    fillRegion(painter, outside - inside, mark.style.colour);
    fillRegion(painter, inside - within, kDark);
    if (mark.style.showPoints) {
        drawPoints(painter, mark, outside.boundingRect(), inSight);
    }
    painter.restore();
}

}  // namespace zipglow
