// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "search_meter.h"
#include "searcher.h"

namespace zipglow {

/// How a beam search weighs a board besides the points already made, in percent. The defaults played
/// best of those tried with bench/hint_bench on 80 boards of seeds 1001-1080, not the boards it reports on.
struct BeamWeights {
    /// A colour of n cells left counts this share of 5 x n², what clearing it in one group would pay.
    int colourPotential = 15;
    /// Each pair of side-by-side cells of one colour counts this share of a point.
    int neighbours = 5000;
    /// The colour with most cells left counts this share of 5 x n² more: only one colour can be kept
    /// together to the end in one large group.
    int majorPotential = 10;
};

/// Beam search: all lines are played move by move together, keeping at each move only the `width` most
/// promising boards (points so far plus what the board left could still be worth), each board once.
/// The first pass has width 1; each later pass is as wide as the budget left allows, judged by what the
/// passes so far cost, so that the whole budget goes into the widest search it affords; a pass that never
/// had to drop a board has tried every line, and ends the search.
class BeamSearch : public Searcher {
  public:
    explicit BeamSearch(BeamWeights weights = {});

    SearchResult search(const CompactBoard& board, const StageScoring& scoring, const SearchLimits& limits,
                        const Line* known = nullptr) override;

  private:
    struct Node {
        CompactBoard board;
        std::int32_t score = 0;
        /// The last move's place in `steps_`, -1 at the start; for a child not yet kept, its parent's.
        std::int32_t step = -1;
        std::int32_t move = -1;
    };
    struct Step {
        std::int32_t previous;
        std::int32_t move;
    };
    struct Ranked {
        std::int64_t key;
        std::uint64_t hash;
        std::uint32_t child;
    };

    /// One pass of the given width; false when the meter stopped it.
    bool pass(const CompactBoard& board, std::size_t width, SearchMeter& meter);
    bool expand(const Node& parent, SearchMeter& meter);
    void keepBest(std::size_t width);
    std::int64_t rank(const CompactBoard& board, std::int32_t score, std::uint64_t hash) const;
    void offer(const Node& finished);

    BeamWeights weights_;
    const StageScoring* scoring_ = nullptr;
    std::uint64_t seed_ = 0;
    int colours_ = 0;
    /// True once the pass under way has dropped a board for want of width.
    bool pruned_ = false;
    SearchResult best_;
    std::vector<Node> beam_;
    std::vector<Node> children_;
    std::vector<Ranked> ranked_;
    std::vector<Step> steps_;
};

}  // namespace zipglow
