// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>

#include <vector>

#include "group_mark.h"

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

    /// Draws the keyboard focus around the board position `index` (its home place, whatever slides
    /// through it), or no focus for -1.
    void markCell(int index);
    /// Marks each group of `marks` in its own style, over the cells and under the keyboard focus, in the
    /// order given; an empty list marks none. Draws again only when the marks change.
    void setGroupMarks(std::vector<GroupMark> marks);
    /// Tells assistive technology which cell has the keyboard focus: its colour, row and column, and the
    /// `cleared` cells a click on it would clear (0: it is alone). A hidden cell says the board is empty.
    void describeCell(int index, int cleared);

  signals:
    void cellPressed(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    const QPixmap& cellPicture();

    const Board& board_;
    QPixmap cellPicture_;
    int markedCell_ = -1;
    std::vector<GroupMark> groupMarks_;
};

}  // namespace zipglow
