// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules_example.h"

#include <QIcon>
#include <QPainter>

#include <array>

#include "board/board.h"
#include "board/palette.h"
#include "focus_ring.h"

namespace zipglow {
namespace {

// Four columns by two rows gives the eight cells listed in kCells, and the array's size is tied to
// these two numbers.
constexpr int kExampleColumns = 4;
constexpr int kExampleRows = 2;
// One pixel of black is left between neighbouring cells, because each cell is placed a whole cell
// plus one pixel after the last.
constexpr int kStep = kCellSize + 1;
// Colour indexes, top row first: the three reds (index 2) touch and pop together.
constexpr std::array<int, kExampleColumns* kExampleRows> kCells = {1, 2, 3, 4, 2, 2, 5, 1};

}  // namespace

RulesExample::RulesExample(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize);
    setAccessibleName(tr("示例：三个相连的红色方块，点击得 45 分"));
}

void RulesExample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // The cell overlay is taken at the screen's device pixel ratio, so it stays sharp on
    // high-density screens.
    const QPixmap cell =
        QIcon(QStringLiteral(":/pictures/cell.ico")).pixmap(QSize(kCellSize, kCellSize), devicePixelRatioF());
    const QPoint origin(4, 4);
    for (int index = 0; index < kExampleColumns * kExampleRows; ++index) {
        // The column is index % 4 and the row is index / 4; for example, index 5 lands in column
        // 1, row 1, at (4 + kStep, 4 + kStep).
        const QRect box(origin + QPoint(index % kExampleColumns * kStep, index / kExampleColumns * kStep),
                        QSize(kCellSize, kCellSize));
        painter.fillRect(box, QColor::fromRgb(kPalette[static_cast<std::size_t>(kCells[index])]));
        painter.drawPixmap(box.topLeft(), cell);
        if (kCells[index] == 2) {
            // The frame is grown by one pixel on every side so it sits in the gap around each red
            // cell, which are indexes 1, 4 and 5.
            drawFocusMark(painter, QRectF(box.adjusted(-1, -1, 1, 1)), 2, 3);
        }
    }
    // 5 × 3² = 45, in the score panel's colours and type.
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(QColor(255, 192, 255));
    // The score starts 8 pixels right of the last column and is as tall as both rows, so the
    // vertical centring lines it up with the middle of the cells.
    const QRect sum(origin.x() + kExampleColumns * kStep + 8, origin.y(), 64, kExampleRows * kStep);
    painter.drawText(sum, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("+45"));
}

}  // namespace zipglow
