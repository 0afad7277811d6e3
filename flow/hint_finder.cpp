// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hint_finder.h"

#include <utility>

#include "board/hint_limits.h"

namespace zipglow {

// The worker thread starts here; worker_ is the last member declared, so the mutex, flags and
// other members it uses are already constructed when work() begins.
HintFinder::HintFinder(std::function<void()> ready) : ready_(std::move(ready)), worker_([this] { work(); }) {}

HintFinder::~HintFinder() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        // cancelled_ is the flag handed to the running search's limits; quit_ then makes work()
        // return instead of waiting for or publishing another answer.
        cancelled_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void HintFinder::ask(const Board& board) {
    const CompactBoard compact = CompactBoard::fromBoard(board);
    // The board already has a suggestion found for it, so no new search starts.
    if (suggested_ >= 0 && suggestedOn_ == compact) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (searching_ && searchedFor_ == compact) {
            return;
        }
        searchedFor_ = compact;
        // Raising the ticket makes any answer of an earlier job fail the ticket checks in work()
        // and collect(), so it is dropped.
        Job job{++ticket_, compact, std::nullopt};
        // When the player followed the last suggestion, this board is the one it led to, and the
        // search starts from the rest of that line.
        if (lineRest_.length > 0 && lineLeadsTo_ == compact) {
            job.start = lineRest_;
        }
        job_ = job;
        answer_.reset();
        searching_ = true;
        // Stops the search under way; work() clears the flag under the lock before it starts the
        // new job.
        cancelled_ = true;
    }
    wake_.notify_one();
}

void HintFinder::cancel() {
    std::lock_guard lock(mutex_);
    if (!searching_) {
        return;
    }
    // Raising the ticket here means a search still running is not published when it returns.
    ++ticket_;
    job_.reset();
    answer_.reset();
    searching_ = false;
    cancelled_ = true;
}

bool HintFinder::collect() {
    std::optional<Answer> answer;
    {
        std::lock_guard lock(mutex_);
        if (!answer_ || answer_->ticket != ticket_) {
            return false;
        }
        answer.swap(answer_);
        searching_ = false;
    }
    // These members belong to the event thread alone, so they are set outside the lock.
    suggestedOn_ = answer->board;
    suggested_ = answer->result.move;
    // The player may follow the suggestion: the next hint then starts from the rest of this line.
    lineLeadsTo_ = answer->board;
    lineRest_ = Line{};
    if (suggested_ >= 0) {
        lineLeadsTo_.removeGroup(suggested_);
        const Line& line = answer->result.line;
        // Entries from index 1 on are kept: for a line of length 3, lineRest_ gets moves[1] and
        // moves[2].
        for (int move = 1; move < line.length; ++move) {
            lineRest_.push(line.moves[static_cast<std::size_t>(move)]);
        }
    }
    return suggested_ >= 0;
}

int HintFinder::suggestion(const Board& board) const {
    if (suggested_ < 0 || !(CompactBoard::fromBoard(board) == suggestedOn_)) {
        return -1;
    }
    return suggested_;
}

bool HintFinder::searching() const {
    std::lock_guard lock(mutex_);
    return searching_;
}

void HintFinder::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        // The predicate also catches a job posted before the worker began waiting.
        wake_.wait(lock, [this] { return quit_ || job_.has_value(); });
        if (quit_) {
            return;
        }
        const Job job = *job_;
        job_.reset();
        cancelled_ = false;
        // The lock is released during the search so that ask() and cancel() can run meanwhile.
        lock.unlock();
        // The same board always gets the same answer: the seed comes from the board.
        const SearchResult result =
            search_.search(job.board, scoring_, hintLimits(job.board.hash(), &cancelled_),
                           job.start ? &*job.start : nullptr);
        lock.lock();
        if (job.ticket == ticket_ && !quit_) {
            answer_ = Answer{job.ticket, job.board, result};
            // ready_ runs without the lock, so a ready_ that calls collect(), which takes the
            // mutex, cannot deadlock.
            lock.unlock();
            ready_();
            lock.lock();
        }
    }
}

}  // namespace zipglow
