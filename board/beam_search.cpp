// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "beam_search.h"

#include <algorithm>
#include <limits>

namespace zipglow {
namespace {

// The low bits of a rank break ties between boards of equal worth, from the board and the seed.
constexpr int kTieBits = 20;
// Worth sits above these 20 low bits and tie-break bits sit within them; the mask is 2^20 - 1.
constexpr std::uint64_t kTieMask = (std::uint64_t{1} << kTieBits) - 1;

// Xor-shift and multiply; search runs it once on the seed, and the result is xored into each board
// hash to give tie bits.
std::uint64_t mix(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDULL;
    value ^= value >> 33;
    return value;
}

// Only a strictly larger size replaces the pick, so among equal sizes the earliest listed group
// wins.
int largestGroup(const GroupList& groups) {
    int largest = 0;
    for (int group = 1; group < groups.count; ++group) {
        if (groups.size[static_cast<std::size_t>(group)] > groups.size[static_cast<std::size_t>(largest)]) {
            largest = group;
        }
    }
    return largest;
}

}  // namespace

BeamSearch::BeamSearch(BeamWeights weights) : weights_(weights) {}

// Runs passes of growing width until the meter stops one or one drops nothing. It then returns
// best_, the highest finished line that offer saw.
SearchResult BeamSearch::search(const CompactBoard& board, const StageScoring& scoring,
                                const SearchLimits& limits, const Line* known) {
    scoring_ = &scoring;
    seed_ = mix(limits.seed + 0x9E3779B97F4A7C15ULL);
    // colours_ ends as the highest colour number on the board; moves only remove cells, so rank's
    // loop up to colours_ covers every later board.
    colours_ = 0;
    for (int index = 0; index < kCellCount; ++index) {
        colours_ = std::max<int>(colours_, board.at(index));
    }
    GroupList groups;
    board.findGroups(groups);
    if (groups.count == 0) {
        return SearchResult{-1, scoring.bonus[static_cast<std::size_t>(board.cellsLeft())], {}, 0, false};
    }
    best_ = SearchResult{};
    best_.lineScore = std::numeric_limits<std::int32_t>::min();
    // A known line that still scores here becomes the one to beat; offer needs a strictly higher
    // total, so a tie keeps the known line.
    if (known != nullptr && known->length > 0) {
        if (const std::optional<std::int32_t> score = scoreLine(board, scoring, *known)) {
            best_.lineScore = *score;
            best_.line = *known;
            best_.move = known->moves[0];
        }
    }
    SearchMeter meter(limits);
    std::size_t width = 1;
    while (true) {
        const std::int64_t before = meter.used();
        if (!pass(board, width, meter) || !pruned_) {
            // A pass that kept every board it made has tried every line: a wider one would find no more.
            break;
        }
        // Boards a pass costs grow about in step with its width; the next pass takes what is left.
        const double costPerWidth = static_cast<double>(meter.used() - before) / static_cast<double>(width);
        // Example: a width-1 pass costing 40 boards with 960 left makes 24 affordable, and 24 is
        // the next width; fewer than width + 1 affordable ends the search.
        const double affordable = static_cast<double>(meter.left()) / std::max(costPerWidth, 1.0);
        if (affordable < static_cast<double>(width) + 1) {
            break;
        }
        width = static_cast<std::size_t>(affordable);
    }
    if (best_.move < 0) {
        // Stopped before any line was played out: the largest group is a sound move.
        const int largest = largestGroup(groups);
        best_.move = groups.cell[static_cast<std::size_t>(largest)];
        best_.line = Line{};
        best_.line.push(best_.move);
        best_.lineScore =
            scoring.groupPoints[static_cast<std::size_t>(groups.size[static_cast<std::size_t>(largest)])];
    }
    best_.boards = meter.used();
    best_.cutShort = meter.cutShort();
    return best_;
}

// steps_ indices are valid only within one pass. Each round expands every beam node into
// children_, and keepBest picks the next beam from them. Finished boards are offered and bear no
// children, so the beam empties once every kept line has ended.
bool BeamSearch::pass(const CompactBoard& board, std::size_t width, SearchMeter& meter) {
    steps_.clear();
    pruned_ = false;
    beam_.assign(1, Node{board, 0, -1, -1});
    while (!beam_.empty()) {
        children_.clear();
        for (const Node& parent : beam_) {
            if (!expand(parent, meter)) {
                return false;
            }
        }
        keepBest(width);
    }
    return true;
}

// Each child costs one meter unit and copies its parent, so its step names the parent's until
// keepBest gives it its own; removeGroup's count of cleared cells picks the points.
bool BeamSearch::expand(const Node& parent, SearchMeter& meter) {
    GroupList groups;
    parent.board.findGroups(groups);
    if (groups.count == 0) {
        offer(parent);
        return true;
    }
    for (int group = 0; group < groups.count; ++group) {
        if (!meter.spend()) {
            return false;
        }
        children_.push_back(parent);
        Node& child = children_.back();
        child.move = groups.cell[static_cast<std::size_t>(group)];
        child.score += scoring_->groupPoints[static_cast<std::size_t>(child.board.removeGroup(child.move))];
    }
    return true;
}

void BeamSearch::keepBest(std::size_t width) {
    ranked_.clear();
    for (std::uint32_t child = 0; child < children_.size(); ++child) {
        const Node& node = children_[child];
        const std::uint64_t hash = node.board.hash();
        ranked_.push_back(Ranked{rank(node.board, node.score, hash), hash, child});
    }
    const auto better = [](const Ranked& a, const Ranked& b) { return a.key > b.key; };
    // The same board reached by two lines is kept once, with its better score; duplicates are looked for
    // only among the front runners, where they matter.
    const auto begin = ranked_.begin();
    const std::size_t front = std::min(ranked_.size(), 2 * width);
    if (front == 0) {
        beam_.clear();
        return;
    }
    // Moves the 2 x width best keys to the front, unordered. Sorting those by hash, with the
    // better key first, puts duplicates side by side, and unique then keeps each board's best.
    std::nth_element(begin, begin + static_cast<std::ptrdiff_t>(front) - 1, ranked_.end(), better);
    std::sort(begin, begin + static_cast<std::ptrdiff_t>(front), [](const Ranked& a, const Ranked& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.key > b.key;
    });
    const auto unique = std::unique(begin, begin + static_cast<std::ptrdiff_t>(front),
                                    [](const Ranked& a, const Ranked& b) { return a.hash == b.hash; });
    const std::size_t distinct = static_cast<std::size_t>(unique - begin);
    const std::size_t kept = std::min(width, distinct);
    // Dropping only duplicates is not pruning. Example: width 3 and 10 children give front 6; with
    // one board repeated there, distinct is 5 and kept is 3, so the pass has pruned.
    pruned_ = pruned_ || kept < distinct || front < ranked_.size();
    std::partial_sort(begin, begin + static_cast<std::ptrdiff_t>(kept), unique, better);
    beam_.clear();
    // Each kept node records its parent's step and its own move, then points at that new step, so
    // offer can walk its line back.
    for (std::size_t place = 0; place < kept; ++place) {
        Node node = children_[ranked_[place].child];
        steps_.push_back(Step{node.step, node.move});
        node.step = static_cast<std::int32_t>(steps_.size()) - 1;
        beam_.push_back(node);
    }
}

// Worth is in hundredths of a point, since the weights are percent. Example with default weights,
// score 10, one colour of 4 cells and 3 neighbour pairs: 1000 + 80 x 15 + 80 x 10 + 3 x 5000 =
// 18000.
std::int64_t BeamSearch::rank(const CompactBoard& board, std::int32_t score, std::uint64_t hash) const {
    const int neighbours = weights_.neighbours != 0 ? board.sameColourNeighbours() : 0;
    std::int64_t potential = 0;
    std::int64_t most = 0;
    for (int colour = 1; colour <= colours_; ++colour) {
        const std::int64_t count = board.count(static_cast<std::uint8_t>(colour));
        potential += 5 * count * count;
        most = std::max(most, count);
    }
    const std::int64_t worth = std::int64_t{score} * 100 + potential * weights_.colourPotential +
                               5 * most * most * weights_.majorPotential +
                               std::int64_t{neighbours} * weights_.neighbours;
    // Equal worths are ordered by the hash mixed with the seed, so other seeds break ties
    // differently.
    return worth * (std::int64_t{1} << kTieBits) + static_cast<std::int64_t>((hash ^ seed_) & kTieMask);
}

// Only a strictly higher total replaces best_. The line is rebuilt by following previous from the
// node's step down to -1, which yields the moves last first, and then pushing them in reverse.
void BeamSearch::offer(const Node& finished) {
    const std::int32_t total =
        finished.score + scoring_->bonus[static_cast<std::size_t>(finished.board.cellsLeft())];
    if (total <= best_.lineScore) {
        return;
    }
    best_.lineScore = total;
    // Each move clears at least two cells, so a line has at most 50 moves.
    std::array<std::int8_t, kCellCount / 2> backwards{};
    int length = 0;
    for (std::int32_t step = finished.step; step >= 0;
         step = steps_[static_cast<std::size_t>(step)].previous) {
        backwards[static_cast<std::size_t>(length++)] =
            static_cast<std::int8_t>(steps_[static_cast<std::size_t>(step)].move);
    }
    best_.line = Line{};
    for (int move = length - 1; move >= 0; --move) {
        best_.line.push(backwards[static_cast<std::size_t>(move)]);
    }
    best_.move = best_.line.length > 0 ? best_.line.moves[0] : -1;
}

}  // namespace zipglow
