// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

#include <QWidget>
#include <array>

#include <vector>

#include "group_mark.h"

class QTimer;

namespace zipglow {

class Board;
class ClearBursts;

/// The board area: paints every cell from the model in one pass (its colour, then the cell picture over
/// it, at the cell's own top and left) and reports a press on a visible cell by its index. It paints in
/// board pixels (the design's), scaled to whatever size the window's layout gives it.
class BoardView : public QWidget {
    Q_OBJECT

  public:
    BoardView(const Board& board, QWidget* parent);

    /// The index of the visible cell under `point` (board pixels), or -1 for a gap or a hidden cell.
    int cellAt(QPointF point) const;
    /// The same for `point` in the view's own pixels, at whatever size the window gives it.
    int cellUnder(QPointF point) const { return cellAt(point / scale()); }

    /// Draws the keyboard focus around the board position `index` (its home place, whatever slides
    /// through it), or no focus for -1.
    void markCell(int index);
    /// Marks each group of `marks` in its own style, over the cells and under the keyboard focus, in the
    /// order given; an empty list marks none. Draws again only when the marks change.
    void setGroupMarks(std::vector<GroupMark> marks);
    /// The marks drawn now, in the order given.
    const std::vector<GroupMark>& groupMarks() const { return groupMarks_; }
    /// Tells assistive technology which cell has the keyboard focus: its colour, row and column, and the
    /// `cleared` cells a click on it would clear (0: it is alone). A hidden cell says the board is empty.
    void describeCell(int index, int cleared);

    /// Draws the bursts and rising points of `bursts` as they are at each moment drawn, over the cells, and
    /// draws again once a display frame while any runs. `bursts` must outlive the view.
    void showBursts(const ClearBursts& bursts);

    /// Draws each colour's own mark inside the stars, or not.
    void showColourMarks(bool shown);
    bool colourMarksShown() const { return colourMarks_; }

  signals:
    void cellPressed(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    /// The cell picture and the colour marks at the size a cell has on screen.
    const QPixmap& cellPicture();
    const QPixmap& colourMark(int colour);
    /// Screen pixels of the view per board pixel, and the cell pictures' device pixel ratio.
    qreal scale() const;
    qreal pictureRatio() const;

    const Board& board_;
    QPixmap cellPicture_;
    std::array<QPixmap, 5> colourMarks_Pictures_;
    bool colourMarks_ = false;
    int markedCell_ = -1;
    std::vector<GroupMark> groupMarks_;
    const ClearBursts* bursts_ = nullptr;
    /// Runs only while a burst or rising points show.
    QTimer* frameTick_ = nullptr;
};

}  // namespace zipglow
