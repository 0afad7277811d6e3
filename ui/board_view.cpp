// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_view.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QTransform>

#include <algorithm>

#include <utility>

#include "board/board.h"
#include "clear_burst_look.h"
#include "flow/clear_bursts.h"
#include "focus_ring.h"
#include "platform/display_refresh.h"

namespace zipglow {
namespace {

QRectF cellRect(const Cell& cell) {
    return QRectF(cell.left, cell.top, kCellSize, kCellSize);
}

// The mark covers the one-pixel gap around the cell and the cell's outermost two pixels, where the cell
// picture shows only its colour: the colour and the star inside stay in sight.
constexpr qreal kMarkWidth = 2;
constexpr int kMarkRadius = 3;

/// The mark's box around the board position `index`, each side moved in (by a pixel or two at most) until its
/// outermost line, its rounded ends aside, lies wholly in `inSight`: a cell at the edge of what is seen of
/// the board gets the whole mark too.
QRect markBox(int index, const QRegion& inSight) {
    QRect box = QRect(homeLeft(index), homeTop(index), kCellSize, kCellSize).adjusted(-1, -1, 1, 1);
    const auto hidden = [&inSight](const QRect& line) { return !(QRegion(line) - inSight).isEmpty(); };
    constexpr int kEnd = kMarkRadius;
    for (int step = 0; step < 2; ++step) {
        const int across = box.width() - 2 * kEnd;
        const int down = box.height() - 2 * kEnd;
        if (hidden(QRect(box.left(), box.top() + kEnd, 1, down))) {
            box.setLeft(box.left() + 1);
        }
        if (hidden(QRect(box.right(), box.top() + kEnd, 1, down))) {
            box.setRight(box.right() - 1);
        }
        if (hidden(QRect(box.left() + kEnd, box.top(), across, 1))) {
            box.setTop(box.top() + 1);
        }
        if (hidden(QRect(box.left() + kEnd, box.bottom(), across, 1))) {
            box.setBottom(box.bottom() - 1);
        }
    }
    return box;
}

}  // namespace

BoardView::BoardView(const Board& board, QWidget* parent) : QWidget(parent), board_(board) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kBoardPixels, kBoardPixels);
    frameTick_ = new QTimer(this);
    connect(frameTick_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void BoardView::showBursts(const ClearBursts& bursts) {
    bursts_ = &bursts;
    update();
}

qreal BoardView::scale() const {
    return std::max<qreal>(width(), 1) / kBoardPixels;
}

qreal BoardView::pictureRatio() const {
    return devicePixelRatioF() * scale();
}

const QPixmap& BoardView::cellPicture() {
    // The icon carries the picture at several sizes; take the one that fits this screen's scale.
    const qreal ratio = pictureRatio();
    if (cellPicture_.isNull() || cellPicture_.devicePixelRatio() != ratio) {
        cellPicture_ =
            QIcon(QStringLiteral(":/pictures/cell.ico")).pixmap(QSize(kCellSize, kCellSize), ratio);
        cellPicture_.setDevicePixelRatio(ratio);
    }
    return cellPicture_;
}

const QPixmap& BoardView::colourMark(int colour) {
    QPixmap& mark = colourMarks_Pictures_[static_cast<std::size_t>(colour - 1)];
    const qreal ratio = pictureRatio();
    if (mark.isNull() || mark.devicePixelRatio() != ratio) {
        mark = QIcon(QStringLiteral(":/pictures/mark%1.ico").arg(colour))
                   .pixmap(QSize(kCellSize, kCellSize), ratio);
        mark.setDevicePixelRatio(ratio);
    }
    return mark;
}

void BoardView::showColourMarks(bool shown) {
    if (shown != colourMarks_) {
        colourMarks_ = shown;
        update();
    }
}

void BoardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.scale(scale(), scale());
    const QPixmap& picture = cellPicture();
    for (int index = 0; index < kCellCount; ++index) {
        const Cell& cell = board_[index];
        if (!cell.visible) {
            continue;
        }
        const QRectF box = cellRect(cell);
        painter.fillRect(box, QColor::fromRgb(cell.colour));
        painter.drawPixmap(box.topLeft(), picture);
        const ColourIndex colour = board_.getBlockColor(index);
        if (colourMarks_ && colour >= 1 && colour <= kColourCount) {
            painter.drawPixmap(box.topLeft(), colourMark(colour));
        }
    }
    const ClearBursts::Clock::time_point now = ClearBursts::Clock::now();
    const ClearBursts::Frame bursts = bursts_ ? bursts_->at(now) : ClearBursts::Frame{};
    drawBursts(painter, bursts.bursts);
    // What is in sight, in board pixels: out of sight are the window's edges and the score panel, which
    // overlaps the board's top row of pixels.
    const QRegion inSight = QTransform::fromScale(1 / scale(), 1 / scale()).map(visibleRegion());
    if (!groupMarks_.empty()) {
        for (const GroupMark& mark : groupMarks_) {
            drawGroupMark(painter, mark, inSight.boundingRect());
        }
    }
    if (markedCell_ >= 0) {
        drawFocusMark(painter, QRectF(markBox(markedCell_, inSight)), kMarkWidth, kMarkRadius);
    }
    drawRisingPoints(painter, bursts.points, inSight.boundingRect());
    // Once a display frame while anything runs; never while the board is still.
    if (bursts_ && bursts_->running(now)) {
        if (!frameTick_->isActive()) {
            frameTick_->start(std::max(1, static_cast<int>(1000 / displayRefreshHz(screen()))));
        }
    } else {
        frameTick_->stop();
    }
}

void BoardView::markCell(int index) {
    if (index != markedCell_) {
        markedCell_ = index;
        update();
    }
}

void BoardView::setGroupMarks(std::vector<GroupMark> marks) {
    if (marks != groupMarks_) {
        groupMarks_ = std::move(marks);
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
    const int index = cellUnder(event->position());
    if (index >= 0) {
        emit cellPressed(index);
    }
}

}  // namespace zipglow
