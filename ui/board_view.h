#pragma once

#include <QPixmap>
#include <QWidget>

namespace zipglow {

class Board;

/// The board area: paints every cell from the model in one pass (its colour, then the cell picture over
/// it, at the cell's own top and left) and reports a press on a visible cell by its index.
class BoardView : public QWidget {
    Q_OBJECT

  public:
    BoardView(const Board& board, QWidget* parent);

    /// The index of the visible cell under `point` (board pixels), or -1 for a gap or a hidden cell.
    int cellAt(QPointF point) const;

  signals:
    void cellPressed(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    const QPixmap& cellPicture();

    const Board& board_;
    QPixmap cellPicture_;
};

}  // namespace zipglow
