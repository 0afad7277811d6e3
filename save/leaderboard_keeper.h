// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "save/leaderboard.h"
#include "save/text_slot.h"

namespace zipglow {

/// The table of best games and its file: read once, written whenever a game enters.
class LeaderboardKeeper {
  public:
    /// `slot` must outlive the keeper.
    explicit LeaderboardKeeper(TextSlot& slot);

    /// Reads the table; a file that is not a table is kept aside and the table starts empty. True when
    /// that happened, so that the player can be told.
    bool load();
    const Leaderboard& table() const { return table_; }
    /// Where the unreadable file was kept.
    std::string unreadablePath() const { return slot_.unreadablePath(); }
    /// Enters a finished game and writes the table when it made it; its place from 1, or nothing. A table
    /// that cannot be written stays entered for this run of the game.
    std::optional<int> enter(const LeaderboardEntry& entry);

  private:
    TextSlot& slot_;
    Leaderboard table_;
};

}  // namespace zipglow
