// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stage_notice_view.h"

#include <QPainter>

#include <algorithm>

#include "score_panel_view.h"

namespace zipglow {
namespace {

// The flash colours of the score: yellow for a won stage, red for a lost one.
constexpr QColor kWonColour{255, 255, 0};
constexpr QColor kLostColour{255, 64, 64};
constexpr QColor kPlate{0, 0, 0, 225};
constexpr QColor kText{255, 255, 255};
constexpr QColor kRecordColour{255, 128, 0};
constexpr QColor kPlaceColour{255, 214, 120};
constexpr int kBorder = 2;
constexpr qreal kRadius = 8;
constexpr qreal kTitlePointSize = 17;
constexpr qreal kLinePointSize = 11;
constexpr qreal kHintPointSize = 8.5;
// The room the lines keep from the plate's edges, in design pixels.
constexpr qreal kMargin = 6;
// The room between two lines, in design pixels, when the plate has it.
constexpr qreal kLineGap = 4;

}  // namespace

StageNoticeView::StageNoticeView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void StageNoticeView::display(const std::optional<StageEndNotice>& notice) {
    if (notice != notice_) {
        notice_ = notice;
        setAccessibleDescription(lines().join(QLatin1Char('\n')));
        update();
    }
    setVisible(notice_.has_value());
}

QStringList StageNoticeView::lines() const {
    if (!notice_) {
        return {};
    }
    const StageEndNotice& notice = *notice_;
    if (notice.won) {
        return {tr("第%1关 过关！").arg(notice.stage), tr("奖励 %1").arg(notice.bonus)};
    }
    QStringList result{tr("游戏结束"), tr("最终得分 %1").arg(notice.score),
                       tr("到达第%1关").arg(notice.stage)};
    if (notice.bestGamesPlace > 0) {
        result << tr("排行榜第%1名").arg(notice.bestGamesPlace);
    }
    if (notice.newHighScore) {
        result << tr("新的最高分！");
    }
    return result;
}

void StageNoticeView::paintEvent(QPaintEvent*) {
    if (!notice_) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painted in design pixels and scaled with the window, as the board and the panel are.
    painter.scale(width() / qreal(kDesignSize.width()), height() / qreal(kDesignSize.height()));
    const QRectF design(QPointF(0, 0), QSizeF(kDesignSize));
    const QColor accent = notice_->won ? kWonColour : kLostColour;
    const QRectF plate = design.adjusted(kBorder / 2.0, kBorder / 2.0, -kBorder / 2.0, -kBorder / 2.0);
    painter.setPen(QPen(accent, kBorder));
    painter.setBrush(kPlate);
    painter.drawRoundedRect(plate, kRadius, kRadius);

    const QStringList text = lines();
    QFont font = panelFont();
    struct Line {
        QString text;
        qreal pointSize;
        QColor colour;
    };
    std::vector<Line> shown{{text.front(), kTitlePointSize, accent}};
    // The lines of a lost game: the score, the stage, then the place in the table and the new high score,
    // each when there is one.
    const qsizetype placeLine = notice_->bestGamesPlace > 0 ? 3 : -1;
    for (qsizetype line = 1; line < text.size(); ++line) {
        const bool record = notice_->newHighScore && line == text.size() - 1;
        shown.push_back({text[line], kLinePointSize,
                         record ? kRecordColour : (line == placeLine ? kPlaceColour : kText)});
    }
    shown.push_back({tr("点击或按任意键继续"), kHintPointSize, QColor(160, 160, 160)});

    // When the lines would not fit the plate's height, the room between them goes first, then all of them
    // grow smaller alike; a line that is still too wide for the plate, as a long translation may be,
    // smaller again on its own.
    const qreal room = design.height() - 2 * kMargin;
    qreal textHeight = 0;
    for (const Line& line : shown) {
        font.setPointSizeF(line.pointSize);
        textHeight += QFontMetricsF(font).height();
    }
    const auto lines = static_cast<qreal>(shown.size());
    const qreal gap = std::clamp((room - textHeight) / lines, qreal(0), kLineGap);
    const qreal shrink = std::min<qreal>(1, room / textHeight);
    const qreal width = design.width() - 2 * kMargin;
    qreal top = (design.height() - textHeight * shrink - gap * lines) / 2;
    for (const Line& line : shown) {
        font.setPointSizeF(line.pointSize * shrink);
        const qreal rowHeight = QFontMetricsF(font).height() + gap;
        if (const qreal wide = QFontMetricsF(font).horizontalAdvance(line.text); wide > width) {
            font.setPointSizeF(font.pointSizeF() * width / wide);
        }
        painter.setFont(font);
        painter.setPen(line.colour);
        painter.drawText(QRectF(0, top, design.width(), rowHeight), Qt::AlignCenter, line.text);
        top += rowHeight;
    }
}

}  // namespace zipglow
