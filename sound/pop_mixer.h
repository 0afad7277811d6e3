// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

namespace zipglow {

/// Mixes overlapping plays of one short sound into a stream of 16-bit samples. Every play runs on one of a
/// fixed set of voices; a new play takes the first free voice, or the oldest when all are sounding. The sum
/// goes through a limiter whose ceiling is the sound's own peak, so that any number of plays at once peaks
/// no higher than one play, while a play on its own comes out sample for sample as the sound is. A play
/// asked to start later waits outside the voices, and takes one only at the sample it starts on.
///
/// `requestPlay` may be called from any thread at any time and never waits; `load` and `mix` must not run
/// at the same time (the audio device's lock keeps them apart).
class PopMixer {
  public:
    static constexpr int kVoiceCount = 32;
    /// Delays are kept in steps of this.
    static constexpr std::chrono::milliseconds kDelayStep{5};
    static constexpr int kDelaySteps = 64;
    /// The longest delay a play can have; a longer one is cut to it.
    static constexpr std::chrono::milliseconds kLongestDelay = kDelayStep * (kDelaySteps - 1);

    /// Replaces the sound, silences every voice and drops the plays asked for before. `samplesPerSecond`
    /// sets how fast the limiter lets go after a loud moment and how long a delay is in samples.
    void load(std::vector<std::int16_t> sound, int samplesPerSecond);
    /// Asks for one more play, which starts `delay` (to the nearest kDelayStep) after the beginning of the
    /// next block that `mix` fills.
    void requestPlay(std::chrono::milliseconds delay = {}) noexcept;
    /// Fills `out` with the next samples of every sounding voice; silence when none sounds.
    void mix(std::span<std::int16_t> out) noexcept;

    /// How far voice `voice` has played into the sound, or -1 when it is silent.
    int voicePosition(int voice) const;

  private:
    struct Voice {
        int position = -1;  // negative only inside the block in which the play starts
        bool sounding = false;
        std::uint64_t startedAs = 0;  // order of the plays, to find the oldest
    };
    /// Plays asked for with a delay that has not run out yet.
    struct Waiting {
        std::int64_t samplesLeft = 0;
        std::uint32_t plays = 0;
    };
    static constexpr std::size_t kMostWaiting = 256;

    /// Moves the plays asked for since the last block among the waiting ones.
    void takeRequests();
    void wait(std::int64_t samplesLeft, std::uint32_t plays);
    /// Starts the waiting plays due within the next `samples`, each at its own sample.
    void startPlays(std::size_t samples);
    Voice& voiceForNewPlay();
    std::int32_t sumVoicesAt(int offset) const;
    std::int16_t limit(std::int32_t sum) noexcept;
    /// Brings the limiter's gain back towards one over `samples` samples.
    void recover(std::size_t samples) noexcept;

    std::vector<std::int16_t> sound_;
    std::int32_t ceiling_ = 1;
    double gain_ = 1.0;
    double release_ = 0.0;
    std::array<Voice, kVoiceCount> voices_{};
    std::uint64_t plays_ = 0;
    int samplesPerSecond_ = 0;
    std::array<Waiting, kMostWaiting> waiting_{};
    std::size_t waitingCount_ = 0;
    /// The plays asked for, by their delay in kDelayStep.
    std::array<std::atomic<std::uint32_t>, kDelaySteps> requested_{};
    /// Set after any request, so that a block with none looks at no delay.
    std::atomic<bool> anyRequested_{false};
};

}  // namespace zipglow
