// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules engine on its own, with a platform that draws nothing: what the game costs before a single
// pixel is painted. Run by hand: rules_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "board/platform_services.h"
#include "board/rules.h"

namespace zipglow {
namespace {

/// Does nothing but count repaint steps and hand out seeded random numbers.
class QuietPlatform : public PlatformServices {
  public:
    void repaintNow() override { ++repaints; }
    void playPop(const std::string&) override {}
    void pauseMs(int) override {}
    bool pauseUntilInput(int) override { return false; }
    void beep() override {}
    bool askOkCancel(const PlayerText&, const std::string&) override { return true; }
    void tellOk(const PlayerText&, const std::string&) override {}
    void reseedFromClock() override {}
    double randomUnit() override { return std::uniform_real_distribution<double>(0, 1)(random); }
    std::string programFolder() const override { return {}; }
    std::string userDataFolder() const override { return {}; }
    std::string dataFilePath(const std::string&) const override { return {}; }

    std::int64_t repaints = 0;
    std::mt19937_64 random{20240601};
};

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
