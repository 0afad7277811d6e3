// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

#include "compact_board.h"

namespace zipglow {

/// A stage's scoring as tables: the points for clearing a group of n cells, and the bonus for n cells left
/// when no move remains.
struct StageScoring {
    std::array<std::int32_t, kCellCount + 1> groupPoints{};
    std::array<std::int32_t, kCellCount + 1> bonus{};

    /// The game's own: 5 x n² per group, 2000 - 20 x n² for fewer than ten cells left, nothing from ten on.
    static StageScoring standard();
};

/// How much a search may do. The work is counted in boards made (one per move tried), so that a search
/// repeats exactly; the time cap is only a safety net for a slow or busy machine.
struct SearchLimits {
    std::int64_t boards = 0;
    std::chrono::nanoseconds timeCap = std::chrono::milliseconds(1000);
    /// Breaks ties between equally good boards; the same seed and budget give the same answer.
    std::uint64_t seed = 0;
    /// When set and raised by another thread, the search stops soon and answers with what it has found.
    const std::atomic<bool>* cancel = nullptr;
};

/// A line of play: the cells clicked, one per move, in the game's cell order.
struct Line {
    std::array<std::int8_t, kCellCount / 2> moves{};
    int length = 0;

    void push(int cell) { moves[static_cast<std::size_t>(length++)] = static_cast<std::int8_t>(cell); }
    bool operator==(const Line&) const = default;
};

/// What a search found: the first move of the best line and that line's points, end bonus included.
struct SearchResult {
    /// A cell of the group to clear, in the game's cell order; -1 when no move is left.
    int move = -1;
    /// The points the line scores from the board searched, end bonus included.
    std::int32_t lineScore = 0;
    /// The whole best line, its first move included.
    Line line;
    /// Boards made.
    std::int64_t boards = 0;
    /// True when the time cap or a cancel stopped the search before its budget was spent.
    bool cutShort = false;
};

/// The points `line` scores on `board`, end bonus included; nothing when a move of it is not a group of two
/// or more, or when moves are left after it.
std::optional<std::int32_t> scoreLine(CompactBoard board, const StageScoring& scoring, const Line& line);

/// A single-player search over the game's boards. One object serves one thread; it keeps its buffers
/// between searches, so that a search allocates nothing once they have grown.
class Searcher {
  public:
    virtual ~Searcher() = default;
    /// The best first move found on `board` within `limits`, under `scoring`. `known`, when given, is a
    /// line for this board found before (the rest of an earlier search's line): the answer is never worse.
    virtual SearchResult search(const CompactBoard& board, const StageScoring& scoring,
                                const SearchLimits& limits, const Line* known = nullptr) = 0;
};

}  // namespace zipglow
