// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "sound/audio_device_use.h"

namespace zipglow {
namespace {

using Clock = AudioDeviceUse::Clock;
using std::chrono::milliseconds;

// The wait while held is five times the short quiet here, so each test can tell which of the two a
// close went by.
constexpr milliseconds kQuiet{2000};
constexpr milliseconds kStill{10000};
// Each time in these tests is an offset from this one instant, so none of them waits on the real
// clock; at(1800) is 1.8 s after it.
const Clock::time_point t0 = Clock::now();

Clock::time_point at(int ms) {
    return t0 + milliseconds(ms);
}

TEST(AudioDeviceUseTest, OpensOnActivityAndClosesOnlyAfterQuiet) {
    AudioDeviceUse use(kQuiet, kStill);
    EXPECT_FALSE(use.beginClose(at(0))) << "nothing to close before the first open";
    EXPECT_TRUE(use.markActive(at(0)));
    EXPECT_FALSE(use.markActive(at(10))) << "asked once until it opens";
    use.opening();
    EXPECT_FALSE(use.markActive(at(20)));

    EXPECT_FALSE(use.beginClose(at(1500)));
    EXPECT_FALSE(use.markActive(at(1800)));
    EXPECT_FALSE(use.beginClose(at(3700))) << "the quiet counts from the last activity";
    // 3900 is 2100 ms after the activity at 1800, past the 2000 ms quiet.
    EXPECT_TRUE(use.beginClose(at(3900)));
    EXPECT_FALSE(use.beginClose(at(9000))) << "closed once";

    EXPECT_TRUE(use.markActive(at(9500))) << "activity after the close asks again";
    use.opening();
    // 2100 ms after the activity at 9500, the same short quiet closes the device opened again.
    EXPECT_TRUE(use.beginClose(at(11600)));
}

TEST(AudioDeviceUseTest, AHeldDeviceWaitsLongerForTheQuietAndLettingGoStartsTheShortOne) {
    AudioDeviceUse use(kQuiet, kStill);
    EXPECT_TRUE(use.hold(at(0))) << "holding a closed device opens it";
    use.opening();
    EXPECT_FALSE(use.beginClose(at(9900))) << "held, it waits for the player to be still for longer";
    // 10100 ms after the hold at 0 is past kStill's 10000; the close at 9900 was refused.
    EXPECT_TRUE(use.beginClose(at(10100)));
    EXPECT_TRUE(use.hold(at(20000)));
    use.opening();
    use.letGo(at(25000));
    EXPECT_FALSE(use.held());
    EXPECT_FALSE(use.beginClose(at(26900))) << "the quiet counts from letting go";
    // 2100 ms after letting go at 25000 the short quiet has passed, although the hold began only
    // 7100 ms before.
    EXPECT_TRUE(use.beginClose(at(27100)));
    use.letGo(at(28000));
    EXPECT_TRUE(use.hold(at(29000))) << "letting go opens nothing; holding again does";
}

TEST(AudioDeviceUseTest, AFailedOpenIsRetriedOnlyWhenAllowed) {
    AudioDeviceUse use(kQuiet, kStill);
    ASSERT_TRUE(use.markActive(at(0)));
    use.opening();
    use.failed();
    EXPECT_FALSE(use.markActive(at(100)));
    EXPECT_FALSE(use.beginClose(at(5000))) << "a device that failed is not open";
    use.allowRetry();
    EXPECT_TRUE(use.markActive(at(5100)));
    use.allowRetry();  // only a failed device is affected
    // The device asked for at 5100 has neither opened nor failed, so activity does not ask for it
    // again.
    EXPECT_FALSE(use.markActive(at(5200)));
}

// Activity on one thread while the other closes at the same moment, many times over: a close that goes ahead
// must have been seen by the activity, which then asks for the device again. Otherwise the device would stay
// closed with a pop waiting.
TEST(AudioDeviceUseTest, ActivityRacingACloseIsNeverLost) {
    // Many rounds, since how the two threads interleave in a round is left to the scheduler.
    for (int round = 0; round < 2000; ++round) {
        AudioDeviceUse use(kQuiet, kStill);
        ASSERT_TRUE(use.markActive(at(0)));
        use.opening();
        std::atomic<bool> go{false};
        bool asked = false;
        std::thread player([&] {
            // Spins until released, so the two calls start as close together as the threads allow.
            while (!go.load()) {
            }
            asked = use.markActive(at(5000));
        });
        go.store(true);
        // Both calls carry the same time, 5000 ms after the activity at 0, so the close is due.
        const bool closed = use.beginClose(at(5000));
        player.join();
        // The only bad outcome is a close that went ahead with no new ask.
        EXPECT_TRUE(asked || !closed) << "round " << round << ": closed without the activity asking again";
    }
}

}  // namespace
}  // namespace zipglow
