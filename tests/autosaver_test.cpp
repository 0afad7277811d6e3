// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/autosaver.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zipglow {
namespace {

/// A slot whose writes wait at a gate that the test opens, and that records what was written, on which
/// thread, and whether two writes ever overlapped.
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

TEST(AutosaverTest, AutosavesNeverWaitForTheDiskAndTheNewestWaitingTextWins) {
    GatedSlot slot;
    Autosaver saver(slot);
    saver.autosave("a");
    slot.awaitStarted(1);
    saver.autosave("b");  // would hang here, with the gate shut, if it waited for the disk
    saver.autosave("c");
    slot.open();
    saver.flush();
    EXPECT_EQ(slot.written(), (std::vector<std::string>{"a", "c"}));
    EXPECT_NE(slot.threads().front(), std::this_thread::get_id());
}

TEST(AutosaverTest, AWriteWaitsForItsTurnAndIsNeverOvertakenByAnOlderText) {
    GatedSlot slot;
    Autosaver saver(slot);
    saver.autosave("a");
    slot.awaitStarted(1);
    saver.autosave("b");
    std::future<std::optional<std::string>> quit =
        std::async(std::launch::async, [&] { return saver.write("quit"); });
    EXPECT_EQ(quit.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
        << "returned before its text was written";
    slot.open();
    EXPECT_EQ(quit.get(), std::nullopt);
    EXPECT_EQ(slot.written(), (std::vector<std::string>{"a", "quit"}));
    EXPECT_FALSE(slot.overlapped());
}

TEST(AutosaverTest, AFailureIsKeptUntilAnAutosaveWorksAndAWriteReportsItsOwn) {
    GatedSlot slot;
    slot.open();
    Autosaver saver(slot);
    slot.failure = "No space left on device";
    saver.autosave("a");
    saver.flush();
    EXPECT_EQ(saver.autosaveFailure(), "No space left on device");
    EXPECT_EQ(saver.write("quit"), "No space left on device");
    slot.failure.reset();
    EXPECT_EQ(saver.write("quit"), std::nullopt);
    EXPECT_EQ(saver.autosaveFailure(), "No space left on device") << "a write is told by its caller";
    saver.autosave("b");
    saver.flush();
    EXPECT_EQ(saver.autosaveFailure(), std::nullopt);
}

TEST(AutosaverTest, FinishWritesWhatIsWaitingAndThenEverySaveAtOnce) {
    GatedSlot slot;
    Autosaver saver(slot);
    saver.autosave("a");
    slot.awaitStarted(1);
    saver.autosave("b");
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        slot.open();
    });
    saver.finish();
    opener.join();
    EXPECT_EQ(slot.written(), (std::vector<std::string>{"a", "b"}));
    saver.autosave("c");
    saver.finish();
    EXPECT_EQ(slot.written().back(), "c") << "written before autosave returned";
    EXPECT_EQ(slot.threads().back(), std::this_thread::get_id());
}

}  // namespace
}  // namespace zipglow
