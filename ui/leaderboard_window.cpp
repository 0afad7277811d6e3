// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leaderboard_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

#include "save/leaderboard.h"

namespace zipglow {

// Builds one of two contents, a message label when the table has no entries and a four-column
// table otherwise, and makes whichever it built the window's focus proxy so that focus given to
// the window lands on it.
LeaderboardWindow::LeaderboardWindow(const Leaderboard& table, int latest, std::function<void()> onClosed)
    : SideWindow(QSize(360, 340), std::move(onClosed)) {
    setWindowTitle(tr("排行榜"));
    auto* layout = new QVBoxLayout(this);
    const auto& entries = table.entries();
    if (entries.empty()) {
        auto* none = new QLabel(tr("还没有记录。结束一局游戏后，成绩会记在这里。"), this);
        none->setWordWrap(true);
        none->setAlignment(Qt::AlignCenter);
        QPalette palette = none->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        none->setPalette(palette);
        // The label takes strong focus and becomes the focus proxy, so keyboard focus has a widget
        // to land on even with no table; the early return then skips the table.
        none->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(none);
        setFocusProxy(none);
        return;
    }
    auto* grid = new QTableWidget(static_cast<int>(entries.size()), 4, this);
    grid->setHorizontalHeaderLabels({tr("名次"), tr("得分"), tr("关数"), tr("日期")});
    grid->setAccessibleName(tr("排行榜"));
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every column stretches to share the width except the date column, which is sized to its
    // text.
    grid->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    for (int row = 0; row < grid->rowCount(); ++row) {
        const LeaderboardEntry& entry = entries[static_cast<std::size_t>(row)];
        // One row per entry in the order the table holds them; the place shown is the row plus
        // one.
        const QStringList cells = {QString::number(row + 1), QString::number(entry.score),
                                   QString::number(entry.stage), QString::fromStdString(entry.date)};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column == 3 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            // `latest` counts from 1, so latest 3 colours row index 2; latest 0 matches no row,
            // since row + 1 is at least 1.
            if (row + 1 == latest) {
                item->setBackground(QColor(255, 190, 92));
            }
            grid->setItem(row, column, item);
        }
    }
    // The current cell starts on the marked row, or on the first row when `latest` is 0.
    grid->setCurrentCell(latest > 0 ? latest - 1 : 0, 0);
    layout->addWidget(grid);
    setFocusProxy(grid);
}

}  // namespace zipglow
