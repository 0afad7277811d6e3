#include "board_view.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

#include "board/board.h"

namespace zipglow {
namespace {

QRectF cellRect(const Cell& cell) {
    return QRectF(cell.left, cell.top, kCellSize, kCellSize);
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
