// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "autosaver.h"

namespace zipglow {

Autosaver::Autosaver(SaveSlot& slot) : slot_(slot), worker_([this] { run(); }) {}

Autosaver::~Autosaver() {
    finish();
}

std::uint64_t Autosaver::handOver(const std::string& text, bool autosave) {
    const std::uint64_t number = ++handedOver_;
    waiting_ = Job{text, number, autosave};
    wake_.notify_one();
    return number;
}

std::optional<std::string> Autosaver::write(const std::string& text) {
    std::unique_lock lock(mutex_);
    if (finished_) {
        return slot_.write(text);
    }
    const std::uint64_t number = handOver(text, false);
    written_.wait(lock, [&] { return done_ >= number; });
    // Only the caller's thread hands texts over, and it has been waiting here: nothing came after.
    return lastResult_;
}

void Autosaver::autosave(const std::string& text) {
    std::unique_lock lock(mutex_);
    if (finished_) {
        autosaveFailure_ = slot_.write(text);
        return;
    }
    handOver(text, true);
}

std::optional<std::string> Autosaver::autosaveFailure() const {
    std::lock_guard lock(mutex_);
    return autosaveFailure_;
}

void Autosaver::flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t last = handedOver_;
    written_.wait(lock, [&] { return finished_ || done_ >= last; });
}

void Autosaver::finish() {
    {
        std::lock_guard lock(mutex_);
        if (finished_ || stopping_) {
            return;
        }
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
    std::lock_guard lock(mutex_);
    finished_ = true;
    written_.notify_all();
}

void Autosaver::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) {
            return;  // stopping, and nothing is left to write
        }
        const Job job = std::move(*waiting_);
        waiting_.reset();
        // The lock is free while the disk works, so that handing over the next text never waits for it.
        lock.unlock();
        const std::optional<std::string> result = slot_.write(job.text);
        lock.lock();
        done_ = job.number;
        lastResult_ = result;
        if (job.autosave) {
            autosaveFailure_ = result;
        }
        written_.notify_all();
    }
}

}  // namespace zipglow
