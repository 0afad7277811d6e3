// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "board/palette.h"

namespace zipglow {

/// What a clear leaves on the board for a moment: a burst at each popped cell, started as that cell's pop
/// sounds, and the group's points rising over the place where it was. It runs on the clock after the move,
/// beside whatever the player does next; nothing waits for it (docs/architecture.md, rule 9). The view
/// only paints what `at` gives for the moment it draws.
class ClearBursts {
  public:
    using Clock = std::chrono::steady_clock;

    /// How long one burst lasts, from its start.
    static constexpr std::chrono::milliseconds kBurstLife{380};
    /// How long the points rise, from the clear.
    static constexpr std::chrono::milliseconds kPointsLife{900};

    /// One burst as it is at a moment: the board position of its cell, its colour, and how far it has run,
    /// from 0 (just started) to 1 (over).
    struct Burst {
        int cell = 0;
        Rgb colour = 0;
        float progress = 0;
        bool operator==(const Burst&) const = default;
    };
    /// A group's points as they are at a moment: where the group was (its middle, in cells: column and row
    /// from the top left, fractions allowed) and how far they have risen, from 0 to 1.
    struct Points {
        std::int32_t points = 0;
        float column = 0;
        float row = 0;
        float progress = 0;
        bool operator==(const Points&) const = default;
    };
    /// Everything that shows at one moment.
    struct Frame {
        std::vector<Burst> bursts;
        std::vector<Points> points;
        bool empty() const { return bursts.empty() && points.empty(); }
    };

    /// A group of `colour` cleared at `at`: `cells` in the order they popped, their bursts spread out as
    /// their pops are, and `points` rising over them. What is over by then is forgotten.
    void addClear(const std::vector<int>& cells, Rgb colour, std::int32_t points, Clock::time_point at);
    /// What shows at `now`: the bursts that have started and are not over, and the points still rising.
    Frame at(Clock::time_point now) const;
    /// Whether anything shows at `now` or is still to come.
    bool running(Clock::time_point now) const;
    /// Forgets everything: the board it was drawn over is gone.
    void clear();

  private:
    struct Started {
        int cell;
        Rgb colour;
        Clock::time_point start;
    };
    struct Rising {
        std::int32_t points;
        float column;
        float row;
        Clock::time_point start;
    };

    std::vector<Started> bursts_;
    std::vector<Rising> points_;
};

}  // namespace zipglow
