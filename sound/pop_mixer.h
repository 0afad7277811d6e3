// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace zipglow {

/// Mixes overlapping plays of one short sound into a stream of 16-bit samples. Every play runs on one of a
/// fixed set of voices; a new play takes the first free voice, or the oldest when all are sounding. The sum
/// goes through a limiter whose ceiling is the sound's own peak, so that any number of plays at once peaks
/// no higher than one play, while a play on its own comes out sample for sample as the sound is.
///
/// `requestPlay` may be called from any thread at any time and never waits; `load` and `mix` must not run
/// at the same time (the audio device's lock keeps them apart).
class PopMixer {
  public:
    static constexpr int kVoiceCount = 32;

    /// Replaces the sound, silences every voice and drops the plays asked for before. `samplesPerSecond`
    /// sets how fast the limiter lets go after a loud moment.
    void load(std::vector<std::int16_t> sound, int samplesPerSecond);
    /// Asks for one more play, which starts at the beginning of the next block that `mix` fills.
    void requestPlay() noexcept;
    /// Fills `out` with the next samples of every sounding voice; silence when none sounds.
    void mix(std::span<std::int16_t> out) noexcept;

    /// How far voice `voice` has played into the sound, or -1 when it is silent.
    int voicePosition(int voice) const;

  private:
    struct Voice {
        int position = -1;
        std::uint64_t startedAs = 0;  // order of the plays, to find the oldest
    };

    void startPlays();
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
    std::atomic<std::uint32_t> requested_{0};
};

}  // namespace zipglow
