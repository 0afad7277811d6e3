// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How well the hint plays and how long it thinks: boards dealt as the game deals them, from fixed seeds,
// played to the end by four players (random moves, always the largest group, the hint, and the same search
// with a hundred times the hint's budget). Run by hand:
//   hint_bench [--boards 200] [--strong-boards 200] [--threads 1] [--strong-minutes 0] [--first-seed 1]
//              [--budget N] [--factor 100] [--potential P] [--major P] [--neighbours N]
// The strong search plays the first --strong-boards boards, spread over --threads threads: every board is
// played by a search of its own from its own deal, so the figures do not depend on the threads. With
// --strong-minutes, it starts no board after that time and reports on the boards it began, always the
// first ones; the hint's figures beside it are for those same boards.
// Times are the CPU time of the thread that searches, so that other programs on the machine do not count.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "board/beam_search.h"
#include "board/hint_limits.h"
#include "board/rules.h"
#include "quiet_platform.h"

namespace zipglow {
namespace {

struct Options {
    int boards = 200;
    int strongBoards = 200;
    int threads = 1;
    /// After this many minutes no further board is given to the strong search; 0: no limit.
    int strongMinutes = 0;
    int firstSeed = 1;
    std::int64_t budget = kHintBoards;
    int factor = 100;
    BeamWeights weights;
    bool remember = true;
};

/// One board played to its end.
struct Outcome {
    std::int32_t score = 0;
    bool cleared = false;
};

/// What one player did over all its boards.
struct Record {
    std::string name;
    std::vector<Outcome> outcomes;
    std::vector<double> moveMs;
    /// The same moves' time by the wall clock, which a busy machine stretches.
    std::vector<double> wallMs;
};

/// Picks a cell of a group of two or more on the board it is given.
using Chooser = std::function<int(const CompactBoard&, const GroupList&)>;

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The board the game deals for stage 1 from the random numbers of `seed`.
CompactBoard deal(std::uint64_t seed) {
    QuietPlatform platform(seed);
    Board board;
    GameState state;
    ScorePanel panel;
    state.stage = 1;
    Rules(board, state, panel, platform).newGame();
    return CompactBoard::fromBoard(board);
}

Outcome playOut(CompactBoard board, const StageScoring& scoring, const Chooser& choose, Record& record,
                bool timed) {
    Outcome outcome;
    GroupList groups;
    for (board.findGroups(groups); groups.count > 0; board.findGroups(groups)) {
        const double start = threadCpuMs();
        const auto wallStart = std::chrono::steady_clock::now();
        const int cell = choose(board, groups);
        if (timed) {
            record.moveMs.push_back(threadCpuMs() - start);
            record.wallMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart)
                    .count());
        }
        outcome.score += scoring.groupPoints[static_cast<std::size_t>(board.removeGroup(cell))];
    }
    const int left = board.cellsLeft();
    outcome.score += scoring.bonus[static_cast<std::size_t>(left)];
    outcome.cleared = left == 0;
    return outcome;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printRow(const Record& record) {
    std::vector<double> scores;
    double cleared = 0;
    for (const Outcome& outcome : record.outcomes) {
        scores.push_back(outcome.score);
        cleared += outcome.cleared ? 1 : 0;
    }
    const double count = static_cast<double>(scores.size());
    const double mean = std::accumulate(scores.begin(), scores.end(), 0.0) / count;
    std::printf("| %-28s | %6zu | %8.0f | %8.0f | %8.1f %% |", record.name.c_str(), scores.size(), mean,
                median(scores), 100.0 * cleared / count);
    if (record.moveMs.empty()) {
        std::printf("          |          |\n");
    } else {
        const double worst = *std::max_element(record.moveMs.begin(), record.moveMs.end());
        std::printf(" %8.2f | %8.2f |\n", median(record.moveMs), worst);
    }
}

double meanScore(const Record& record) {
    double total = 0;
    for (const Outcome& outcome : record.outcomes) {
        total += outcome.score;
    }
    return total / static_cast<double>(record.outcomes.size());
}

Options readOptions(int argc, char** argv) {
    Options options;
    for (int arg = 1; arg + 1 < argc; arg += 2) {
        const std::string name = argv[arg];
        const long long value = std::atoll(argv[arg + 1]);
        if (name == "--boards") {
            options.boards = static_cast<int>(value);
        } else if (name == "--strong-boards") {
            options.strongBoards = static_cast<int>(value);
        } else if (name == "--threads") {
            options.threads = std::max(1, static_cast<int>(value));
        } else if (name == "--strong-minutes") {
            options.strongMinutes = static_cast<int>(value);
        } else if (name == "--first-seed") {
            options.firstSeed = static_cast<int>(value);
        } else if (name == "--budget") {
            options.budget = value;
        } else if (name == "--factor") {
            options.factor = static_cast<int>(value);
        } else if (name == "--potential") {
            options.weights.colourPotential = static_cast<int>(value);
        } else if (name == "--neighbours") {
            options.weights.neighbours = static_cast<int>(value);
        } else if (name == "--major") {
            options.weights.majorPotential = static_cast<int>(value);
        } else if (name == "--remember") {
            options.remember = value != 0;
        } else {
            std::fprintf(stderr, "unknown option %s\n", name.c_str());
            std::exit(2);
        }
    }
    options.strongBoards = std::min(options.strongBoards, options.boards);
    return options;
}

/// A player that searches every move within `budget` boards. Like the game's hint, each search starts from
/// the rest of the line the one before found, when the player followed it.
class SearchingPlayer {
  public:
    SearchingPlayer(const Options& options, const StageScoring& scoring, std::int64_t budget)
        : search_(options.weights), scoring_(scoring), budget_(budget), remember_(options.remember) {}

    int choose(const CompactBoard& board) {
        // A generous cap: the budget, not the clock, must end every search here, so that runs repeat.
        const SearchLimits limits{budget_, std::chrono::seconds(600), 1, nullptr};
        const bool followed = remember_ && rest_.length > 0 && next_ == board;
        const SearchResult result = search_.search(board, scoring_, limits, followed ? &rest_ : nullptr);
        next_ = board;
        next_.removeGroup(result.move);
        rest_ = Line{};
        for (int move = 1; move < result.line.length; ++move) {
            rest_.push(result.line.moves[static_cast<std::size_t>(move)]);
        }
        return result.move;
    }

  private:
    BeamSearch search_;
    const StageScoring& scoring_;
    std::int64_t budget_;
    bool remember_;
    CompactBoard next_;
    Line rest_;
};

/// The strong search on the first `count` boards, or as many of them as it begins in the time given, on
/// `threads` threads; each board's outcome and move times land in its own place, so the record is the
/// same however the boards were shared out. Returns the number of boards played.
int playStrong(const std::vector<CompactBoard>& boards, int count, const Options& options,
               const StageScoring& scoring, Record& record, const Record& hintRecord) {
    std::vector<Outcome> outcomes(static_cast<std::size_t>(count));
    std::vector<std::vector<double>> times(static_cast<std::size_t>(count));
    std::mutex mutex;
    const auto started = std::chrono::steady_clock::now();
    int next = 0;
    int done = 0;
    double hintTotal = 0;
    double strongTotal = 0;
    const auto work = [&] {
        while (true) {
            int board = 0;
            {
                const std::lock_guard lock(mutex);
                const bool late =
                    options.strongMinutes > 0 &&
                    std::chrono::steady_clock::now() - started > std::chrono::minutes(options.strongMinutes);
                if (next == count || late) {
                    return;
                }
                board = next++;
            }
            SearchingPlayer player(options, scoring, options.budget * options.factor);
            Record own{"", {}, {}, {}};
            const Outcome outcome = playOut(
                boards[static_cast<std::size_t>(board)], scoring,
                [&player](const CompactBoard& b, const GroupList&) { return player.choose(b); }, own, true);
            const std::lock_guard lock(mutex);
            outcomes[static_cast<std::size_t>(board)] = outcome;
            times[static_cast<std::size_t>(board)] = std::move(own.moveMs);
            ++done;
            hintTotal += hintRecord.outcomes[static_cast<std::size_t>(board)].score;
            strongTotal += outcome.score;
            std::fprintf(stderr,
                         "search x%d: board %d done (%d of %d): %d, hint %d; so far hint / x%d = %.3f\n",
                         options.factor, board + options.firstSeed, done, count, outcome.score,
                         hintRecord.outcomes[static_cast<std::size_t>(board)].score, options.factor,
                         hintTotal / strongTotal);
        }
    };
    std::vector<std::thread> threads;
    for (int thread = 1; thread < options.threads; ++thread) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
    outcomes.resize(static_cast<std::size_t>(next));
    record.outcomes = outcomes;
    for (int board = 0; board < next; ++board) {
        const std::vector<double>& moves = times[static_cast<std::size_t>(board)];
        record.moveMs.insert(record.moveMs.end(), moves.begin(), moves.end());
    }
    return next;
}

int run(int argc, char** argv) {
    const Options options = readOptions(argc, argv);
    const StageScoring scoring = StageScoring::standard();
    std::vector<CompactBoard> boards;
    for (int seed = options.firstSeed; seed < options.firstSeed + options.boards; ++seed) {
        boards.push_back(deal(static_cast<std::uint64_t>(seed)));
    }
    std::mt19937_64 random(7);
    const Chooser randomMove = [&random](const CompactBoard&, const GroupList& groups) {
        const int group = std::uniform_int_distribution<int>(0, groups.count - 1)(random);
        return static_cast<int>(groups.cell[static_cast<std::size_t>(group)]);
    };
    const Chooser largest = [](const CompactBoard&, const GroupList& groups) {
        int best = 0;
        for (int group = 1; group < groups.count; ++group) {
            if (groups.size[static_cast<std::size_t>(group)] > groups.size[static_cast<std::size_t>(best)]) {
                best = group;
            }
        }
        return static_cast<int>(groups.cell[static_cast<std::size_t>(best)]);
    };
    SearchingPlayer hintPlayer(options, scoring, options.budget);
    const Chooser hint = [&hintPlayer](const CompactBoard& board, const GroupList&) {
        return hintPlayer.choose(board);
    };

    Record randomRecord{"random legal moves", {}, {}, {}};
    Record largestRecord{"largest group", {}, {}, {}};
    Record hintRecord{"hint (" + std::to_string(options.budget) + " boards)", {}, {}, {}};
    std::vector<std::size_t> hintMovesBefore;
    for (int board = 0; board < options.boards; ++board) {
        const CompactBoard& dealt = boards[static_cast<std::size_t>(board)];
        randomRecord.outcomes.push_back(playOut(dealt, scoring, randomMove, randomRecord, false));
        largestRecord.outcomes.push_back(playOut(dealt, scoring, largest, largestRecord, false));
        hintMovesBefore.push_back(hintRecord.moveMs.size());
        hintRecord.outcomes.push_back(playOut(dealt, scoring, hint, hintRecord, true));
        if ((board + 1) % 20 == 0 || board + 1 == options.boards) {
            std::fprintf(stderr, "board %d of %d: mean random %.0f, largest %.0f, hint %.0f\n", board + 1,
                         options.boards, meanScore(randomRecord), meanScore(largestRecord),
                         meanScore(hintRecord));
        }
    }
    Record strongRecord{"", {}, {}, {}};
    const int played = options.strongBoards > 0 ? playStrong(boards, options.strongBoards, options, scoring,
                                                             strongRecord, hintRecord)
                                                : 0;
    const std::string seeds =
        "seeds " + std::to_string(options.firstSeed) + "-" + std::to_string(options.firstSeed + played - 1);
    strongRecord.name = "search x" + std::to_string(options.factor) + ", " + seeds;
    Record hintSubset{"hint, " + seeds, {}, {}, {}};
    if (played > 0) {
        hintSubset.outcomes.assign(hintRecord.outcomes.begin(), hintRecord.outcomes.begin() + played);
        const std::size_t movesEnd = played < options.boards
                                         ? hintMovesBefore[static_cast<std::size_t>(played)]
                                         : hintRecord.moveMs.size();
        hintSubset.moveMs.assign(hintRecord.moveMs.begin(),
                                 hintRecord.moveMs.begin() + static_cast<std::ptrdiff_t>(movesEnd));
    }

    std::printf("boards dealt from seeds %d-%d; the search x%d played the first %d (%s)\n\n",
                options.firstSeed, options.firstSeed + options.boards - 1, options.factor, played,
                played > 0 ? seeds.c_str() : "none");
    std::printf("| %-28s | %6s | %8s | %8s | %10s | %8s | %8s |\n", "player", "boards", "mean", "median",
                "cleared", "ms/move", "worst ms");
    std::printf(
        "|------------------------------|--------|----------|----------|------------|----------|----------|"
        "\n");
    printRow(randomRecord);
    printRow(largestRecord);
    printRow(hintRecord);
    if (played > 0) {
        printRow(hintSubset);
        printRow(strongRecord);
    }
    std::printf("\nhint / largest group: %.2f\n", meanScore(hintRecord) / meanScore(largestRecord));
    std::printf(
        "hint's time per move by the wall clock: median %.2f ms, worst %.2f ms\n", median(hintRecord.wallMs),
        hintRecord.wallMs.empty() ? 0.0
                                  : *std::max_element(hintRecord.wallMs.begin(), hintRecord.wallMs.end()));
    if (played > 0) {
        std::printf("hint / search x%d on the same %d boards: %.3f\n", options.factor, played,
                    meanScore(hintSubset) / meanScore(strongRecord));
    }
    return 0;
}

}  // namespace
}  // namespace zipglow

int main(int argc, char** argv) {
    return zipglow::run(argc, argv);
}
