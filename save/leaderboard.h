// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zipglow {

/// One finished game on the table of best games.
struct LeaderboardEntry {
    std::int32_t score = 0;
    /// The stage the game ended on.
    std::int32_t stage = 1;
    /// The day it ended, "YYYY-MM-DD".
    std::string date;

    bool operator==(const LeaderboardEntry&) const = default;
};

/// The ten best games, best first: a higher score ranks higher, and of two equal scores the one that
/// entered first stays ahead.
class Leaderboard {
  public:
    static constexpr std::size_t kSize = 10;

    const std::vector<LeaderboardEntry>& entries() const { return entries_; }
    /// Whether a game with `score` would enter the table now.
    bool wouldEnter(std::int32_t score) const;
    /// Enters a finished game; its place from 1, or nothing when it does not make the table (or scored
    /// nothing). The eleventh game drops off.
    std::optional<int> enter(const LeaderboardEntry& entry);

    /// The file's text: one game a line, "score,stage,date", best first, each line ended by LF.
    std::string text() const;
    /// Reads a file's text; nothing when it is not one this game wrote (any bad line, a negative or
    /// overlong number, more than ten games, a date not of the form YYYY-MM-DD, games out of order). An
    /// empty text is an empty table.
    static std::optional<Leaderboard> parse(std::string_view text);

  private:
    std::vector<LeaderboardEntry> entries_;
};

}  // namespace zipglow
