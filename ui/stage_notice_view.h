// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <optional>

#include "flow/stage_end_notice.h"

namespace zipglow {

/// The word at the end of a stage, on a dark plate over the middle of the board: "stage cleared" and the
/// bonus, or "game over" with the final score, the stage reached, the place it took among the best games
/// and whether it is a new high score. It paints the notice the play flow holds and is hidden while there
/// is none; the mouse passes through it.
class StageNoticeView : public QWidget {
    Q_OBJECT

  public:
    /// The plate's size in design pixels; the window's layout scales it.
    static constexpr QSize kDesignSize{260, 140};

    explicit StageNoticeView(QWidget* parent);

    /// Shows `notice`, or hides the plate for none; draws again only when it changes.
    void display(const std::optional<StageEndNotice>& notice);
    /// The lines the plate shows, the first one its title, in the player's language.
    QStringList lines() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<StageEndNotice> notice_;
};

}  // namespace zipglow
