// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "save/save_slot.h"

namespace zipglow {

/// A slot whose writes wait at a gate that the test opens, as on a disk that has stalled, and that records
/// what was written, on which thread, and whether two writes ever overlapped.
class GatedSlot : public SaveSlot {
  public:
    SaveReadResult load() override { return {}; }
    std::string unreadablePath() const override { return {}; }
    const std::string& writePath() const override { return path_; }
    void autosave(const std::string&) override {}
    std::optional<std::string> autosaveFailure() const override { return {}; }

    std::optional<std::string> write(const std::string& text) override {
        std::unique_lock lock(mutex_);
        overlapped_ = overlapped_ || writing_;
        writing_ = true;
        started_.push_back(text);
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        written_.push_back(text);
        threads_.push_back(std::this_thread::get_id());
        writing_ = false;
        return failure;
    }

    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    /// Waits until `count` writes have begun.
    void awaitStarted(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_.size() >= count; });
    }
    std::vector<std::string> written() {
        std::lock_guard lock(mutex_);
        return written_;
    }
    std::vector<std::thread::id> threads() {
        std::lock_guard lock(mutex_);
        return threads_;
    }
    bool overlapped() {
        std::lock_guard lock(mutex_);
        return overlapped_;
    }

    std::optional<std::string> failure;

  private:
    std::string path_ = "/saves/save.dat";
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    bool writing_ = false;
    bool overlapped_ = false;
    std::vector<std::string> started_;
    std::vector<std::string> written_;
    std::vector<std::thread::id> threads_;
};

}  // namespace zipglow
