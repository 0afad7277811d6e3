// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "board/beam_search.h"
#include "board/board.h"
#include "board/compact_board.h"
#include "board/searcher.h"

namespace zipglow {

/// The hint: searches the board on a worker thread of its own and keeps the suggested move for the board
/// it was found for. Every call but the worker's own comes from the event thread.
/// Carries out its part of the game's rules of time, stated once in docs/architecture.md (rule 8).
class HintFinder {
  public:
    /// `ready` is called on the worker thread when an answer waits: the caller posts a call to collect()
    /// to its event thread.
    explicit HintFinder(std::function<void()> ready);
    /// Cancels the search and waits for the worker to end.
    ~HintFinder();
    HintFinder(const HintFinder&) = delete;
    HintFinder& operator=(const HintFinder&) = delete;

    /// Starts a search of `board`, cancelling a running one, unless a suggestion for it is already up or
    /// being searched for.
    /// A board the last suggestion led to is searched with the rest of that line as a start.
    void ask(const Board& board);
    /// Cancels a running or waiting search; its answer is dropped. A suggestion already up stays.
    void cancel();
    /// Takes the waiting answer if it is still wanted; true when a new suggestion is up.
    bool collect();
    /// The cell whose group is suggested on `board`, or -1: none asked for, none left, or the board has
    /// changed since.
    int suggestion(const Board& board) const;
    /// True from ask() until its answer is collected or cancelled.
    bool searching() const;

  private:
    struct Job {
        std::uint64_t ticket = 0;
        CompactBoard board;
        std::optional<Line> start;
    };
    struct Answer {
        std::uint64_t ticket = 0;
        CompactBoard board;
        SearchResult result;
    };

    void work();

    std::function<void()> ready_;
    StageScoring scoring_ = StageScoring::standard();
    BeamSearch search_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::uint64_t ticket_ = 0;
    std::optional<Job> job_;
    std::optional<Answer> answer_;
    bool searching_ = false;
    bool quit_ = false;
    std::atomic<bool> cancelled_{false};

    // The event thread's own: the board searched, the suggestion up, and the line it began.
    CompactBoard searchedFor_;
    CompactBoard suggestedOn_;
    int suggested_ = -1;
    CompactBoard lineLeadsTo_;
    Line lineRest_;

    std::thread worker_;
};

}  // namespace zipglow
