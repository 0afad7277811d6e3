// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_view.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

#include "board/board.h"
#include "focus_ring.h"

namespace zipglow {
namespace {

QRectF cellRect(const Cell& cell) {
    return QRectF(cell.left, cell.top, kCellSize, kCellSize);
}

// The mark covers the one-pixel gap around the cell and the cell's outermost two pixels, where the cell
// picture shows only its colour: the colour and the star inside stay in sight.
constexpr qreal kMarkWidth = 2;
constexpr qreal kMarkRadius = 3;

QRectF markRect(int index) {
    return QRectF(homeLeft(index), homeTop(index), kCellSize, kCellSize).adjusted(-1, -1, 1, 1);
}

}  // namespace

BoardView::BoardView(const Board& board, QWidget* parent) : QWidget(parent), board_(board) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kBoardPixels, kBoardPixels);
}

const QPixmap& BoardView::cellPicture() {
    // The icon carries the picture at several sizes; take the one that fits this screen's scale.
    const qreal scale = devicePixelRatioF();
    if (cellPicture_.isNull() || cellPicture_.devicePixelRatio() != scale) {
        cellPicture_ =
            QIcon(QStringLiteral(":/pictures/cell.ico")).pixmap(QSize(kCellSize, kCellSize), scale);
    }
    return cellPicture_;
}

void BoardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QPixmap& picture = cellPicture();
    for (int index = 0; index < kCellCount; ++index) {
        const Cell& cell = board_[index];
        if (!cell.visible) {
            continue;
        }
        const QRectF box = cellRect(cell);
        painter.fillRect(box, QColor::fromRgb(cell.colour));
        painter.drawPixmap(box.topLeft(), picture);
    }
    if (markedCell_ >= 0) {
        drawFocusMark(painter, markRect(markedCell_), kMarkWidth, kMarkRadius);
    }
}

void BoardView::markCell(int index) {
    if (index != markedCell_) {
        markedCell_ = index;
        update();
    }
}

void BoardView::describeCell(int index, int cleared) {
    QString text = tr("棋盘是空的");
    if (index >= 0 && index < kCellCount && board_[index].visible) {
        static const char* const kColourNames[] = {
            QT_TR_NOOP("其他颜色"), QT_TR_NOOP("蓝色"), QT_TR_NOOP("红色"),
            QT_TR_NOOP("绿色"),     QT_TR_NOOP("黄色"), QT_TR_NOOP("紫色"),
        };
        const QString colour = tr(kColourNames[board_.getBlockColor(index)]);
        const QString row = QString::number(rowOf(index) + 1);
        const QString column = QString::number(columnOf(index) + 1);
        text = cleared > 0
                   ? tr("%1，第%2行，第%3列，一组%4格").arg(colour, row, column, QString::number(cleared))
                   : tr("%1，第%2行，第%3列，孤立，不能消除").arg(colour, row, column);
    }
    if (accessibleDescription() != text) {
        setAccessibleDescription(text);
    }
}

int BoardView::cellAt(QPointF point) const {
    for (int index = 0; index < kCellCount; ++index) {
        const Cell& cell = board_[index];
        // Half-open on purpose: the one-pixel gap right of and below a cell belongs to no cell.
        const bool inside = point.x() >= cell.left && point.x() < cell.left + kCellSize &&
                            point.y() >= cell.top && point.y() < cell.top + kCellSize;
        if (cell.visible && inside) {
            return index;
        }
    }
    return -1;
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int index = cellAt(event->position());
    if (index >= 0) {
        emit cellPressed(index);
    }
}

}  // namespace zipglow
