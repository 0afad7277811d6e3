// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "side_window.h"

namespace zipglow {

class Leaderboard;

/// The ten best games in a table: place, score, stage reached and date; the latest game's row, when it
/// made the table, is marked.
class LeaderboardWindow : public SideWindow {
    Q_OBJECT

  public:
    /// Shows `table` as it is now; `latest` is the place from 1 of the game that entered last, or 0.
    LeaderboardWindow(const Leaderboard& table, int latest, std::function<void()> onClosed);
};

}  // namespace zipglow
