// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/autosaver.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "gated_slot.h"

namespace zipglow {
namespace {

// With the gate shut, "a" is in the middle of its write while "b" and "c" wait. "c" replaces "b",
// so only the newest waiting text follows "a", and it is written on a thread other than the
// test's.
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
    // Tells when the write has handed its text over and waits: only then is "b" overtaken for sure.
    std::promise<void> waiting;
    // The function is handed the write's done test; on its first call it signals that the write is
    // waiting, then spins until done() is true.
    Autosaver saver(slot, [&waiting, first = true](const std::function<bool()>& done) mutable {
        if (std::exchange(first, false)) {
            waiting.set_value();
        }
        while (!done()) {
            std::this_thread::yield();
        }
    });
    saver.autosave("a");
    slot.awaitStarted(1);
    saver.autosave("b");
    std::future<std::optional<std::string>> quit =
        std::async(std::launch::async, [&] { return saver.write("quit"); });
    waiting.get_future().wait();
    EXPECT_EQ(quit.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
        << "returned before its text was written";
    slot.open();
    EXPECT_EQ(quit.get(), std::nullopt);
    // "b", older than "quit" and still waiting when "quit" came, is never written.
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
    // write returns the slot's failure as its own result, and the autosave failure from "a" is
    // kept.
    EXPECT_EQ(saver.write("quit"), "No space left on device");
    slot.failure.reset();
    EXPECT_EQ(saver.write("quit"), std::nullopt);
    EXPECT_EQ(saver.autosaveFailure(), "No space left on device") << "a write is told by its caller";
    saver.autosave("b");
    saver.flush();
    // Only a successful autosave clears the kept failure.
    EXPECT_EQ(saver.autosaveFailure(), std::nullopt);
}

TEST(AutosaverTest, FinishWritesWhatIsWaitingAndThenEverySaveAtOnce) {
    GatedSlot slot;
    Autosaver saver(slot);
    saver.autosave("a");
    slot.awaitStarted(1);
    saver.autosave("b");
    // Opens the gate only after finish has begun, so finish has to wait for "b" to be written.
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
    // After finish, autosave writes on the calling thread.
    EXPECT_EQ(slot.threads().back(), std::this_thread::get_id());
}

}  // namespace
}  // namespace zipglow
