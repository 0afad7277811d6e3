// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound player over a fake output that records what it is asked to do: when the device is opened and
// closed, what becomes of plays asked for meanwhile, and what a device that fails, stops or hangs does to
// the player. The player's own timers run for real, so a few cases take seconds.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/pop_mixer.h"
#include "sound/sound_output.h"
#include "sound/sound_player.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// Long enough never to be reached on a working player, however busy the machine.
constexpr milliseconds kPatience{30000};
constexpr std::size_t kSoundLength = 1'000'000;  // so that no play ends while a test looks
constexpr std::size_t kBlock = 64;

/// What the fake output was asked to do, what it should do, and the mixer it plays; shared by the test and
/// the fake, which lives on the sound thread.
struct Device {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> calls;
    bool failOpen = false;
    bool stopped = false;
    bool hangOnClose = false;
    PopMixer* mixer = nullptr;

    void record(const std::string& call) {
        const std::lock_guard<std::mutex> hold(lock);
        calls.push_back(call);
        changed.notify_all();
    }
    /// Waits until `call` has been made `times` times in all.
    bool waitFor(const std::string& call, int times = 1) {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, kPatience,
                                [&] { return std::count(calls.begin(), calls.end(), call) >= times; });
    }
    int count(const std::string& call) {
        const std::lock_guard<std::mutex> hold(lock);
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    void set(bool Device::*flag, bool value) {
        const std::lock_guard<std::mutex> hold(lock);
        this->*flag = value;
        changed.notify_all();
    }
};

class FakeOutput : public SoundOutput {
  public:
    explicit FakeOutput(std::shared_ptr<Device> device) : device_(std::move(device)) {}

    std::string load(const std::vector<unsigned char>& bytes, const std::string&) override {
        device_->record("load");
        if (bytes.empty()) {
            return "an empty file";
        }
        device_->mixer->load(std::vector<std::int16_t>(kSoundLength, 1000), 44100);
        return {};
    }
    std::string open() override {
        if (open_) {
            return {};
        }
        // Recorded and decided at once, so that a test that has seen the call knows how it went.
        const std::lock_guard<std::mutex> hold(device_->lock);
        device_->calls.push_back("open");
        device_->changed.notify_all();
        if (device_->failOpen) {
            return "no device";
        }
        open_ = true;
        device_->stopped = false;
        return {};
    }
    bool playing() const override {
        const std::lock_guard<std::mutex> hold(device_->lock);
        return !open_ || !device_->stopped;
    }
    void close() override {
        if (!open_) {
            return;
        }
        open_ = false;
        device_->record("close");
        // A sound server that stopped answering keeps the close waiting until it answers again.
        std::unique_lock<std::mutex> hold(device_->lock);
        device_->changed.wait(hold, [this] { return !device_->hangOnClose; });
    }

  private:
    std::shared_ptr<Device> device_;
    bool open_ = false;
};

class FakeSource : public SoundOutputSource {
  public:
    explicit FakeSource(std::shared_ptr<Device> device) : device_(std::move(device)) {}
    std::unique_ptr<SoundOutput> make(PopMixer& mixer, std::string&) override {
        device_->record("make");
        device_->mixer = &mixer;
        return std::make_unique<FakeOutput>(device_);
    }

  private:
    std::shared_ptr<Device> device_;
};

class SoundPlayerTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "sound_player_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }

    SoundPlayerTest() { writeFile(pop, "a sound"); }

    /// The plays the fake's device has started so far, mixing a block at a time for as long as they keep
    /// coming, up to `expected`.
    int playsHeard(int expected) {
        std::vector<std::int16_t> block(kBlock);
        const Clock::time_point deadline = Clock::now() + kPatience;
        int sounding = 0;
        do {
            device->mixer->mix(block);
            sounding = 0;
            for (int voice = 0; voice < PopMixer::kVoiceCount; ++voice) {
                sounding += device->mixer->voicePosition(voice) >= 0 ? 1 : 0;
            }
            if (sounding < expected) {
                std::this_thread::sleep_for(milliseconds(5));
            }
        } while (sounding < expected && Clock::now() < deadline);
        return sounding;
    }

    TempFolder folder;
    const std::string pop = folder / "pop.wav";
    std::shared_ptr<Device> device = std::make_shared<Device>();
    std::unique_ptr<SoundPlayer> player = std::make_unique<SoundPlayer>(std::make_unique<FakeSource>(device));
};

TEST_F(SoundPlayerTest, PlaysAskedForWhileTheSoundLoadsAllSoundOnceItIsIn) {
    player->keepReady(pop);
    for (int play = 0; play < 3; ++play) {
        player->play(pop);
    }
    ASSERT_TRUE(device->waitFor("open"));
    EXPECT_EQ(playsHeard(3), 3);
    player->play(pop);
    EXPECT_EQ(playsHeard(4), 4);
    const std::lock_guard<std::mutex> hold(device->lock);
    EXPECT_EQ(device->calls, (std::vector<std::string>{"make", "load", "open"}))
        << "the output made once, the sound loaded before the device opens, and opened once";
}

TEST_F(SoundPlayerTest, TheDeviceClosesWhenQuietAndOpensAgainAtTheNextSignOfThePlayerOrPlay) {
    player->keepReady(pop);
    ASSERT_TRUE(device->waitFor("open"));
    ASSERT_TRUE(device->waitFor("close")) << "a player still at the board lets it close";
    player->keepReady(pop);  // the pointer moves over the board
    ASSERT_TRUE(device->waitFor("open", 2));

    player->letGo();
    ASSERT_TRUE(device->waitFor("close", 2));
    player->play(pop);
    ASSERT_TRUE(device->waitFor("open", 3));
    EXPECT_EQ(playsHeard(1), 1) << "the play that found the device closed waited for it";
    ASSERT_TRUE(device->waitFor("close", 3)) << "quiet after the play, it closes again";
}

TEST_F(SoundPlayerTest, ADeviceThatFailsOrStopsIsTriedAgainWhileHeldAndSaysSoOnce) {
    device->set(&Device::failOpen, true);
    testing::internal::CaptureStderr();
    player->keepReady(pop);
    ASSERT_TRUE(device->waitFor("open", 2)) << "tried again with no sign of the player";
    device->set(&Device::failOpen, false);
    ASSERT_TRUE(device->waitFor("open", 3));
    player->play(pop);
    EXPECT_EQ(playsHeard(1), 1);

    device->set(&Device::stopped, true);  // the sound server went away
    ASSERT_TRUE(device->waitFor("close"));
    ASSERT_TRUE(device->waitFor("open", 4)) << "opened again once it had rested";
    player->play(pop);
    EXPECT_EQ(playsHeard(2), 2);
    player.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zipglow: playing without sound: no device\n");
}

TEST_F(SoundPlayerTest, ASoundThatCannotBeLoadedLeavesTheGameSilentForGood) {
    writeFile(pop, "");
    testing::internal::CaptureStderr();
    player->keepReady(pop);
    player->play(pop);
    ASSERT_TRUE(device->waitFor("load"));
    player->letGo();
    player->keepReady(pop);
    player.reset();
    EXPECT_EQ(device->count("open"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zipglow: playing without sound: an empty file\n");
}

// A sound server stopped in the middle (SIGSTOP) keeps the device's close waiting for ever: plays still
// return, and the player still goes when the program ends, leaving the stuck thread to end with it.
TEST_F(SoundPlayerTest, ADeviceThatHangsNeitherHoldsUpPlaysNorTheEnd) {
    device->set(&Device::hangOnClose, true);
    player->keepReady(pop);
    ASSERT_TRUE(device->waitFor("open"));
    player->letGo();
    ASSERT_TRUE(device->waitFor("close"));
    for (int play = 0; play < 1000; ++play) {
        player->play(pop);
    }
    player.reset();
    device->set(&Device::hangOnClose, false);  // the stuck thread may end now
}

}  // namespace
}  // namespace zipglow
