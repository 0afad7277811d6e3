// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_panel_view.h"

#include <QLabel>
#include <QLocale>

#include <algorithm>

#include "black_background.h"
#include "board/score_panel.h"
#include "platform/player_letter_forms.h"

namespace zipglow {
namespace {

// Value labels start at this x in design pixels, right of the captions, which are padded with
// spaces to one width in the monospaced font.
constexpr int kValueColumn = 144;
constexpr QColor kValueColour{255, 255, 255};

// When the text has not changed, nothing happens, so calling display on every update does not
// resize or repaint the labels.
void setLabel(QLabel* label, const std::string& text) {
    const QString caption = QString::fromStdString(text);
    if (label->text() != caption) {
        label->setText(caption);
        label->adjustSize();  // the value labels keep their left edge and fit each caption
    }
}

// The palette is only replaced when the colour differs, for the same reason as in setLabel.
void setTextColour(QLabel* label, QColor colour) {
    if (label->palette().color(QPalette::WindowText) != colour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
}

}  // namespace

QFont panelFont() {
    QFont font;
    // The designed Simplified Chinese face, unless the game speaks Traditional Chinese, Japanese or Korean:
    // then Han characters drawn in this font take that language's shapes. Its Latin letters are the same.
    QStringList families = {QStringLiteral("宋体"), QStringLiteral("SimSun"),
                            QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Noto Sans Mono"),
                            QStringLiteral("DejaVu Sans Mono")};
    const QStringList own = monospacedLetterFormFamilies(QLocale());
    // The locale's families go first unless the first of them is already in the list; for example,
    // if its first family were "Noto Sans Mono CJK SC", the list would stay as designed.
    if (!own.isEmpty() && !families.contains(own.front())) {
        families = own + families;
    }
    font.setFamilies(families);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(14.25);
    font.setBold(true);
    return font;
}

ScorePanelView::ScorePanelView(QWidget* parent) : QWidget(parent) {
    fillBlack(*this);
    setFont(panelFont());

    // The rows sit 16 design pixels apart, on the panel's 329 × 121 design.
    addLabel(QStringLiteral("HighScore  :"), {8, 8}, QColor(255, 128, 0));
    LHighScore_ = addLabel(QStringLiteral("0"), {kValueColumn, 8}, kValueColour);
    addLabel(QStringLiteral("Stage      :"), {8, 24}, QColor(255, 255, 0));
    LStage_ = addLabel(QStringLiteral("0"), {kValueColumn, 24}, kValueColour);
    addLabel(QStringLiteral("StageTarget:"), {8, 40}, QColor(192, 0, 0));
    LStageTarget_ = addLabel(QStringLiteral("0"), {kValueColumn, 40}, kValueColour);
    addLabel(QStringLiteral("Score      :"), {8, 56}, QColor(255, 192, 255));
    LScore_ = addLabel(QStringLiteral("0"), {kValueColumn, 56}, kValueColour);
    LstageClear_ = addLabel(QStringLiteral("Stage Clear"), {8, 80}, QColor(255, 255, 0));
    LstageClear_->setFixedSize(177, 25);
}

QLabel* ScorePanelView::addLabel(const QString& text, QPoint position, QColor colour) {
    auto* label = new QLabel(text, this);
    label->move(position);
    // Each label's design position is kept so that resizeEvent can scale it; the values' left
    // edges come from here too.
    placed_.emplace_back(label, position);
    setTextColour(label, colour);
    label->adjustSize();
    return label;
}

void ScorePanelView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The smaller of the two ratios keeps everything inside the panel; at 658 × 363 the scale is
    // min(2, 3) = 2, the font becomes 28.5 points, and the label at (144, 24) moves to (288, 48).
    const qreal scale = std::min(width() / 329.0, height() / 121.0);
    QFont font = panelFont();
    font.setPointSizeF(font.pointSizeF() * scale);
    // The labels set no font of their own, so they take this scaled font, and each is refitted to
    // it below.
    setFont(font);
    for (const auto& [label, position] : placed_) {
        label->move((QPointF(position) * scale).toPoint());
        label->adjustSize();
    }
    // The Stage Clear label has a fixed size, so it is scaled here rather than by adjustSize.
    LstageClear_->setFixedSize((QSizeF(177, 25) * scale).toSize());
}

void ScorePanelView::display(const ScorePanel& panel) {
    setLabel(LHighScore_, panel.LHighScore);
    setLabel(LStage_, panel.LStage);
    setLabel(LScore_, panel.LScore);
    setLabel(LStageTarget_, panel.LStageTarget);
    // Only the score's colour comes from the model; the other values keep the white set in the
    // constructor.
    setTextColour(LScore_, QColor::fromRgb(panel.LScoreColour));
    LstageClear_->setVisible(panel.LstageClear);
}

}  // namespace zipglow
