// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "autosaver.h"

namespace zipglow {

Autosaver::Autosaver(SaveSlot& slot, Wait wait)
    : slot_(slot), wait_(std::move(wait)), worker_([this] { run(); }) {}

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
    waitUntil(lock, [&] { return done_ >= number; });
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

void Autosaver::waitUntil(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done) {
    if (!wait_) {
        written_.wait(lock, done);
        return;
    }
    // The lock is free while the caller does other work, which may hand over texts of its own.
    lock.unlock();
    wait_([&] {
        const std::lock_guard check(mutex_);
        return done();
    });
    lock.lock();
}

void Autosaver::flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t last = handedOver_;
    waitUntil(lock, [&] { return finished_ || done_ >= last; });
}

bool Autosaver::stop(std::unique_lock<std::mutex>& lock, const std::function<bool()>& stopped) {
    if (finished_) {
        return true;
    }
    stopping_ = true;
    wake_.notify_one();
    if (!stopped()) {
        return false;
    }
    lock.unlock();
    if (worker_.joinable()) {
        worker_.join();
    }
    lock.lock();
    finished_ = true;
    written_.notify_all();
    return true;
}

void Autosaver::finish() {
    std::unique_lock lock(mutex_);
    stop(lock, [&] {
        written_.wait(lock, [this] { return stopped_; });
        return true;
    });
}

bool Autosaver::finishWithin(std::chrono::milliseconds most) {
    std::unique_lock lock(mutex_);
    return stop(lock, [&] { return written_.wait_for(lock, most, [this] { return stopped_; }); });
}

void Autosaver::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) {
            stopped_ = true;  // stopping, and nothing is left to write
            written_.notify_all();
            return;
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
