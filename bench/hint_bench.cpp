// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How well the hint plays and how long it thinks: boards dealt as the game deals them, from fixed seeds,
// played to the end by four players (random moves, always the largest group, the hint, and the same search
// with a hundred times the hint's budget). Run by hand:
//   hint_bench [--boards 200] [--strong-boards 200] [--budget N] [--factor 100] [--potential P]
// Times are the CPU time of the thread that searches, so that other programs on the machine do not count.

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <string>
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
        const int cell = choose(board, groups);
        if (timed) {
            record.moveMs.push_back(threadCpuMs() - start);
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
        } else if (name == "--budget") {
            options.budget = value;
        } else if (name == "--factor") {
            options.factor = static_cast<int>(value);
        } else if (name == "--potential") {
            options.weights.colourPotential = static_cast<int>(value);
        } else if (name == "--neighbours") {
            options.weights.neighbours = static_cast<int>(value);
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

int run(int argc, char** argv) {
    const Options options = readOptions(argc, argv);
    const StageScoring scoring = StageScoring::standard();
    std::vector<CompactBoard> boards;
    for (int seed = 1; seed <= options.boards; ++seed) {
        boards.push_back(deal(static_cast<std::uint64_t>(seed)));
    }
    BeamSearch search(options.weights);
    const auto searching = [&](std::int64_t budget) {
        // Like the game's hint, each search starts from the rest of the line the one before found, when
        // the player followed it.
        struct Memory {
            CompactBoard next;
            Line rest;
        };
        auto memory = std::make_shared<Memory>();
        return [&search, &scoring, budget, memory, remember = options.remember](const CompactBoard& board,
                                                                                const GroupList&) {
            // A generous cap: the budget, not the clock, must end every search here, so that runs repeat.
            const SearchLimits limits{budget, std::chrono::seconds(600), 1, nullptr};
            const bool followed = remember && memory->rest.length > 0 && memory->next == board;
            const SearchResult result =
                search.search(board, scoring, limits, followed ? &memory->rest : nullptr);
            memory->next = board;
            memory->next.removeGroup(result.move);
            memory->rest = Line{};
            for (int move = 1; move < result.line.length; ++move) {
                memory->rest.push(result.line.moves[static_cast<std::size_t>(move)]);
            }
            return result.move;
        };
    };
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
    const Chooser hint = searching(options.budget);
    const Chooser strong = searching(options.budget * options.factor);

    Record randomRecord{"random legal moves", {}, {}};
    Record largestRecord{"largest group", {}, {}};
    Record hintRecord{"hint (" + std::to_string(options.budget) + " boards)", {}, {}};
    Record hintSubset{"hint, same boards as below", {}, {}};
    Record strongRecord{"search x" + std::to_string(options.factor), {}, {}};
    for (int board = 0; board < options.boards; ++board) {
        const CompactBoard& dealt = boards[static_cast<std::size_t>(board)];
        randomRecord.outcomes.push_back(playOut(dealt, scoring, randomMove, randomRecord, false));
        largestRecord.outcomes.push_back(playOut(dealt, scoring, largest, largestRecord, false));
        hintRecord.outcomes.push_back(playOut(dealt, scoring, hint, hintRecord, true));
        if (board < options.strongBoards) {
            hintSubset.outcomes.push_back(hintRecord.outcomes.back());
            strongRecord.outcomes.push_back(playOut(dealt, scoring, strong, strongRecord, true));
        }
        // Running figures, so that a long run shows how it goes.
        std::fprintf(stderr, "board %d of %d: mean random %.0f, largest %.0f, hint %.0f", board + 1,
                     options.boards, meanScore(randomRecord), meanScore(largestRecord),
                     meanScore(hintRecord));
        if (!strongRecord.outcomes.empty()) {
            std::fprintf(stderr, ", hint on the same %zu boards %.0f, search x%d %.0f",
                         strongRecord.outcomes.size(), meanScore(hintSubset), options.factor,
                         meanScore(strongRecord));
        }
        std::fprintf(stderr, "\n");
    }

    std::printf("| %-28s | %6s | %8s | %8s | %10s | %8s | %8s |\n", "player", "boards", "mean", "median",
                "cleared", "ms/move", "worst ms");
    std::printf(
        "|------------------------------|--------|----------|----------|------------|----------|----------|"
        "\n");
    printRow(randomRecord);
    printRow(largestRecord);
    printRow(hintRecord);
    if (options.strongBoards > 0 && options.strongBoards < options.boards) {
        printRow(hintSubset);
    }
    if (options.strongBoards > 0) {
        printRow(strongRecord);
    }
    std::printf("\nhint / largest group: %.2f\n", meanScore(hintRecord) / meanScore(largestRecord));
    if (options.strongBoards > 0) {
        std::printf("hint / search x%d on the same boards: %.3f\n", options.factor,
                    meanScore(hintSubset) / meanScore(strongRecord));
    }
    return 0;
}

}  // namespace
}  // namespace zipglow

int main(int argc, char** argv) {
    return zipglow::run(argc, argv);
}
