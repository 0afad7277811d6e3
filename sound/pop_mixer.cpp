// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pop_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zipglow {
namespace {

// After a loud moment the gain comes back to one with this time constant: long enough that it does not
// follow the waveform (which would distort it), short enough that the next pop of a count is at full level.
constexpr double kReleaseSeconds = 0.05;
// Closer to one than this, the gain is one: no sample of 16 bits rounds differently.
constexpr double kGainSnap = 1e-5;

}  // namespace

void PopMixer::load(std::vector<std::int16_t> sound, int samplesPerSecond) {
    sound_ = std::move(sound);
    ceiling_ = 1;
    for (const std::int16_t sample : sound_) {
        ceiling_ = std::max(ceiling_, std::abs(static_cast<std::int32_t>(sample)));
    }
    gain_ = 1.0;
    samplesPerSecond_ = std::max(samplesPerSecond, 1);
    release_ = 1.0 - std::exp(-1.0 / (kReleaseSeconds * samplesPerSecond_));
    voices_.fill(Voice{});
    waitingCount_ = 0;
    anyRequested_.store(false, std::memory_order_relaxed);
    for (std::atomic<std::uint32_t>& asked : requested_) {
        asked.store(0, std::memory_order_relaxed);
    }
}

void PopMixer::requestPlay(std::chrono::milliseconds delay) noexcept {
    const auto step = std::clamp<std::int64_t>((delay + kDelayStep / 2) / kDelayStep, 0, kDelaySteps - 1);
    requested_[static_cast<std::size_t>(step)].fetch_add(1, std::memory_order_relaxed);
    // After the count: a block that sees the flag sees the count too.
    anyRequested_.store(true, std::memory_order_release);
}

int PopMixer::voicePosition(int voice) const {
    const Voice& asked = voices_.at(static_cast<std::size_t>(voice));
    return asked.sounding ? asked.position : -1;
}

void PopMixer::mix(std::span<std::int16_t> out) noexcept {
    takeRequests();
    startPlays(out.size());
    // The device asks for samples all the time; most blocks are silence and cost next to nothing.
    if (std::none_of(voices_.begin(), voices_.end(), [](const Voice& voice) { return voice.sounding; })) {
        std::fill(out.begin(), out.end(), std::int16_t{0});
        recover(out.size());
        return;
    }

    for (std::size_t offset = 0; offset < out.size(); ++offset) {
        out[offset] = limit(sumVoicesAt(static_cast<int>(offset)));
    }
    const auto length = static_cast<std::ptrdiff_t>(sound_.size());
    for (Voice& voice : voices_) {
        if (voice.sounding) {
            const std::ptrdiff_t next = voice.position + static_cast<std::ptrdiff_t>(out.size());
            voice.sounding = next < length;
            voice.position = voice.sounding ? static_cast<int>(next) : -1;
        }
    }
}

void PopMixer::takeRequests() {
    if (!anyRequested_.exchange(false, std::memory_order_acquire)) {
        return;
    }
    for (std::size_t step = 0; step < requested_.size(); ++step) {
        const std::uint32_t asked = requested_[step].exchange(0, std::memory_order_relaxed);
        if (asked > 0 && !sound_.empty()) {
            const auto delayMs = static_cast<std::int64_t>(step) * kDelayStep.count();
            wait(delayMs * samplesPerSecond_ / 1000, asked);
        }
    }
}

void PopMixer::wait(std::int64_t samplesLeft, std::uint32_t plays) {
    if (waitingCount_ < waiting_.size()) {
        waiting_[waitingCount_++] = Waiting{samplesLeft, plays};
        return;
    }
    // Hundreds of delays at once: the play joins the one nearest in time rather than be lost.
    Waiting& nearest = *std::min_element(
        waiting_.begin(), waiting_.end(), [samplesLeft](const Waiting& a, const Waiting& b) {
            return std::llabs(a.samplesLeft - samplesLeft) < std::llabs(b.samplesLeft - samplesLeft);
        });
    nearest.plays += plays;
}

void PopMixer::startPlays(std::size_t samples) {
    // In the order they start, so that a play that must take a sounding voice takes the oldest.
    std::sort(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(waitingCount_),
              [](const Waiting& a, const Waiting& b) { return a.samplesLeft < b.samplesLeft; });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < waitingCount_; ++i) {
        Waiting waiting = waiting_[i];
        if (waiting.samplesLeft >= static_cast<std::int64_t>(samples)) {
            waiting.samplesLeft -= static_cast<std::int64_t>(samples);
            waiting_[kept++] = waiting;
            continue;
        }
        // More plays than voices at one sample would only restart the same voices there.
        for (std::uint32_t play = 0; play < std::min<std::uint32_t>(waiting.plays, kVoiceCount); ++play) {
            voiceForNewPlay() = Voice{-static_cast<int>(waiting.samplesLeft), true, ++plays_};
        }
    }
    waitingCount_ = kept;
}

PopMixer::Voice& PopMixer::voiceForNewPlay() {
    const auto free =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& voice) { return !voice.sounding; });
    if (free != voices_.end()) {
        return *free;
    }
    return *std::min_element(voices_.begin(), voices_.end(),
                             [](const Voice& a, const Voice& b) { return a.startedAs < b.startedAs; });
}

std::int32_t PopMixer::sumVoicesAt(int offset) const {
    std::int32_t sum = 0;
    const auto length = static_cast<std::ptrdiff_t>(sound_.size());
    for (const Voice& voice : voices_) {
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(voice.position) + offset;
        if (voice.sounding && at >= 0 && at < length) {
            sum += sound_[static_cast<std::size_t>(at)];
        }
    }
    return sum;
}

std::int16_t PopMixer::limit(std::int32_t sum) noexcept {
    // The gain drops at once to whatever keeps this sample at the ceiling, then recovers slowly; a sum
    // that never passes the ceiling is left exactly as it is.
    const double level = std::abs(static_cast<double>(sum));
    if (level * gain_ > ceiling_) {
        gain_ = ceiling_ / level;
    }
    const auto value = static_cast<std::int32_t>(std::lround(sum * gain_));
    recover(1);
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

void PopMixer::recover(std::size_t samples) noexcept {
    if (gain_ == 1.0) {
        return;
    }
    gain_ = 1.0 - (1.0 - gain_) * std::pow(1.0 - release_, static_cast<double>(samples));
    if (1.0 - gain_ < kGainSnap) {
        gain_ = 1.0;
    }
}

}  // namespace zipglow
