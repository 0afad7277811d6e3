// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules engine on its own, with a platform that draws nothing: what the game costs before a single
// pixel is painted. Run by hand: rules_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <vector>

#include "board/rules.h"
#include "quiet_platform.h"

namespace zipglow {
namespace {

/// A game at stage 1 on a freshly dealt board.
struct Table {
    Table() {
        state.stage = 1;
        rules.newGame();
        platform.repaints = 0;
    }

    /// The first visible cell, scanning from the bottom row, that has a neighbour of its colour.
    int playableCell() const {
        for (int index = kCellCount - 1; index >= 0; --index) {
            if (board[index].visible && !rules.isAlone(index)) {
                return index;
            }
        }
        return -1;
    }

    QuietPlatform platform;
    Board board;
    GameState state;
    ScorePanel panel;
    Rules rules{board, state, panel, platform};
};

void BM_IsStageOver(benchmark::State& run) {
    Table table;
    for (auto _ : run) {
        benchmark::DoNotOptimize(table.rules.isStageOver());
    }
}
BENCHMARK(BM_IsStageOver);

void BM_DropBlockAfterATypicalClear(benchmark::State& run) {
    // Boards just after a group was cleared, from many deals, so that no single board sets the figure.
    Table table;
    std::vector<std::pair<Board, GameState>> cleared;
    while (cleared.size() < 256) {
        table.rules.newGame();
        const int index = table.playableCell();
        if (index >= 0) {
            table.rules.countScore(index);
            cleared.emplace_back(table.board, table.state);
        }
    }
    table.platform.repaints = 0;
    std::size_t next = 0;
    for (auto _ : run) {
        run.PauseTiming();
        table.board = cleared[next].first;
        table.state = cleared[next].second;
        next = (next + 1) % cleared.size();
        run.ResumeTiming();
        table.rules.dropBlock();
    }
    run.counters["repaints"] =
        benchmark::Counter(static_cast<double>(table.platform.repaints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DropBlockAfterATypicalClear);

void BM_NewGame(benchmark::State& run) {
    Table table;
    for (auto _ : run) {
        table.rules.newGame();
    }
    run.counters["repaints"] =
        benchmark::Counter(static_cast<double>(table.platform.repaints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NewGame);

}  // namespace
}  // namespace zipglow

BENCHMARK_MAIN();
