// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "save/save_slot.h"

namespace zipglow {

/// Takes the writing of a save slot off the caller's thread, so that no frame or pop waits for the disk.
/// Autosaves are written in the background in the order given, a newer text taking the place of one still
/// waiting; write() waits for its own turn and is never overtaken by an older text. The slot is written by
/// one thread at a time; everything else is passed on to it.
class Autosaver : public SaveSlot {
  public:
    /// How the caller's thread waits for the disk: it returns once `done` gives true, which it asks again
    /// and again, doing what else must be done meanwhile (the program serves its window).
    using Wait = std::function<void(const std::function<bool()>& done)>;

    /// `slot` must outlive the autosaver. Without `wait`, the caller's thread simply blocks.
    explicit Autosaver(SaveSlot& slot, Wait wait = {});
    /// Writes what is still waiting, then stops the thread.
    ~Autosaver();
    Autosaver(const Autosaver&) = delete;
    Autosaver& operator=(const Autosaver&) = delete;

    SaveReadResult load() override { return slot_.load(); }
    std::string unreadablePath() const override { return slot_.unreadablePath(); }
    /// Writes `text` after whatever is being written now, and returns once it is written, waiting as the
    /// autosaver was told to.
    std::optional<std::string> write(const std::string& text) override;
    /// Hands `text` to the thread and returns at once.
    void autosave(const std::string& text) override;
    std::optional<std::string> autosaveFailure() const override;
    const std::string& writePath() const override { return slot_.writePath(); }

    /// Returns once every text handed over so far has been written, or has failed, waiting as the
    /// autosaver was told to.
    void flush();
    /// Writes what is still waiting and stops the thread; from then on every save is written at once, on
    /// the caller's thread. Calling it again does nothing more.
    void finish();
    /// The same, for an end that cannot wait on a stalled disk: gives up after `most` and returns false
    /// when the thread is still writing then. The program must then end without destroying the autosaver.
    bool finishWithin(std::chrono::milliseconds most);

  private:
    struct Job {
        std::string text;
        std::uint64_t number = 0;
        bool autosave = false;
    };

    std::uint64_t handOver(const std::string& text, bool autosave);
    /// Waits, with `lock` held on entry and on return, until `done` gives true.
    void waitUntil(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done);
    bool stop(std::unique_lock<std::mutex>& lock, const std::function<bool()>& stopped);
    void run();

    SaveSlot& slot_;
    Wait wait_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::optional<Job> waiting_;
    std::uint64_t handedOver_ = 0;
    std::uint64_t done_ = 0;
    std::optional<std::string> lastResult_;
    std::optional<std::string> autosaveFailure_;
    bool stopping_ = false;
    bool stopped_ = false;
    bool finished_ = false;
    std::thread worker_;
};

}  // namespace zipglow
