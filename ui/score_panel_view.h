// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;

namespace zipglow {

struct ScorePanel;

/// The score panel: four captions, four numbers and the Stage Clear indicator, copied from the model.
class ScorePanelView : public QWidget {
  public:
    explicit ScorePanelView(QWidget* parent);

    /// Copies the numbers, the score's colour and the indicator from `panel`.
    void display(const ScorePanel& panel);

  private:
    QLabel* addLabel(const QString& text, QPoint position, QColor colour);

    QLabel* LHighScore_ = nullptr;
    QLabel* LStage_ = nullptr;
    QLabel* LStageTarget_ = nullptr;
    QLabel* LScore_ = nullptr;
    QLabel* LstageClear_ = nullptr;
};

/// The panel's font: the design's Song typeface when installed, otherwise a CJK font whose Latin letters
/// all have one width, so the captions' colons line up; 14.25 points, bold.
QFont panelFont();

}  // namespace zipglow
