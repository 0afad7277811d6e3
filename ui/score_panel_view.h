// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <utility>
#include <vector>

class QLabel;

namespace zipglow {

struct ScorePanel;

/// The score panel: four captions, four numbers and the Stage Clear indicator, copied from the model.
class ScorePanelView : public QWidget {
  public:
    explicit ScorePanelView(QWidget* parent);

    /// Copies the numbers, the score's colour and the indicator from `panel`.
    void display(const ScorePanel& panel);

  protected:
    /// Lays the labels out and sizes their type for the panel's size, as designed at 329 × 121.
    void resizeEvent(QResizeEvent* event) override;

  private:
    QLabel* addLabel(const QString& text, QPoint position, QColor colour);

    /// Every label with its designed top left corner.
    std::vector<std::pair<QLabel*, QPoint>> placed_;

    QLabel* LHighScore_ = nullptr;
    QLabel* LStage_ = nullptr;
    QLabel* LStageTarget_ = nullptr;
    QLabel* LScore_ = nullptr;
    QLabel* LstageClear_ = nullptr;
};

/// The panel's font: the design's Song typeface when installed, otherwise a CJK font whose Latin letters
/// all have one width, so the captions' colons line up; 14.25 points, bold. When the game speaks
/// Traditional Chinese, Japanese or Korean, that language's monospaced CJK cut comes first.
QFont panelFont();

}  // namespace zipglow
