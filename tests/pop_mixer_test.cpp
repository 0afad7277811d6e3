// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "sound/pop_mixer.h"

namespace zipglow {
namespace {

constexpr int kRate = 44100;
constexpr int kSilent = -1;

/// A pop-like sound: a decaying tone whose largest sample is `peak` (negative for a negative peak).
std::vector<std::int16_t> decayingTone(int length, int peak) {
    std::vector<std::int16_t> sound(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const double value = std::cos(2 * std::numbers::pi * 900.0 * i / kRate) * std::exp(-i / 900.0);
        sound[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(peak * value));
    }
    return sound;
}

/// The next `count` samples of `mixer`, mixed in blocks of `block`.
std::vector<std::int16_t> mixSamples(PopMixer& mixer, int count, int block = 256) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(count));
    for (int at = 0; at < count; at += block) {
        mixer.mix(std::span(out).subspan(static_cast<std::size_t>(at),
                                         static_cast<std::size_t>(std::min(block, count - at))));
    }
    return out;
}

int peakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

TEST(PopMixerTest, APlayOnItsOwnIsTheSoundSampleForSample) {
    // Both ends of the 16-bit range, and blocks that end in the middle of the sound.
    std::vector<std::int16_t> sound = decayingTone(3308, 19660);
    sound[100] = 32767;
    sound[101] = -32768;
    PopMixer mixer;
    mixer.load(sound, kRate);
    for (const int block : {7, 256, 4096}) {
        mixer.requestPlay();
        std::vector<std::int16_t> expected = sound;
        expected.resize(sound.size() + 500, 0);
        EXPECT_EQ(mixSamples(mixer, static_cast<int>(expected.size()), block), expected)
            << "blocks of " << block;
    }
}

TEST(PopMixerTest, NewPlaysTakeTheFirstFreeVoiceThenTheOldest) {
    PopMixer mixer;
    mixer.load(std::vector<std::int16_t>(100, 1000), kRate);
    mixer.requestPlay();
    mixSamples(mixer, 10);
    mixer.requestPlay();
    mixSamples(mixer, 5);
    EXPECT_EQ(mixer.voicePosition(0), 15);
    EXPECT_EQ(mixer.voicePosition(1), 5);
    EXPECT_EQ(mixer.voicePosition(2), kSilent);

    for (int play = 2; play < PopMixer::kVoiceCount; ++play) {
        mixer.requestPlay();
    }
    mixSamples(mixer, 1);
    EXPECT_EQ(mixer.voicePosition(PopMixer::kVoiceCount - 1), 1);
    // Every voice sounds: the next two plays cut the two oldest.
    mixer.requestPlay();
    mixSamples(mixer, 1);
    EXPECT_EQ(mixer.voicePosition(0), 1);
    EXPECT_EQ(mixer.voicePosition(1), 7);
    mixer.requestPlay();
    mixSamples(mixer, 1);
    EXPECT_EQ(mixer.voicePosition(1), 1);
    EXPECT_EQ(mixer.voicePosition(2), 3);

    // A voice that has played the sound to its end is free again.
    mixSamples(mixer, 100);
    for (int voice = 0; voice < PopMixer::kVoiceCount; ++voice) {
        EXPECT_EQ(mixer.voicePosition(voice), kSilent) << "voice " << voice;
    }
    mixer.requestPlay();
    mixSamples(mixer, 1);
    EXPECT_EQ(mixer.voicePosition(0), 1);
}

TEST(PopMixerTest, ABurstOfPlaysPeaksNoHigherThanOnePlay) {
    struct Case {
        int peak;
        int samplesApart;
    };
    // At once, one sample apart, 8 ms apart as a clear makes them; a quiet sound and full-scale ones.
    for (const Case burst :
         {Case{19660, 0}, Case{19660, 1}, Case{19660, 353}, Case{32767, 353}, Case{-32768, 7}}) {
        PopMixer mixer;
        const std::vector<std::int16_t> sound = decayingTone(3308, burst.peak);
        mixer.load(sound, kRate);
        std::vector<std::int16_t> heard;
        for (int play = 0; play < 20; ++play) {
            mixer.requestPlay();
            const std::vector<std::int16_t> part = mixSamples(mixer, std::max(burst.samplesApart, 1), 1);
            heard.insert(heard.end(), part.begin(), part.end());
        }
        const std::vector<std::int16_t> tail = mixSamples(mixer, 4000);
        heard.insert(heard.end(), tail.begin(), tail.end());
        const int peak = peakOf(heard);
        EXPECT_LE(peak, std::abs(burst.peak)) << burst.peak << ", " << burst.samplesApart << " apart";
        EXPECT_GE(peak, std::abs(burst.peak) * 9 / 10)
            << burst.peak << ", " << burst.samplesApart << " apart";
    }
}

TEST(PopMixerTest, APopOfTheCountAfterABurstIsAlmostAtFullLevel) {
    PopMixer mixer;
    const std::vector<std::int16_t> sound = decayingTone(3308, 19660);
    mixer.load(sound, kRate);
    for (int play = 0; play < 20; ++play) {
        mixer.requestPlay();
    }
    mixSamples(mixer, kRate / 5);  // the count's 200 ms
    mixer.requestPlay();
    EXPECT_GE(peakOf(mixSamples(mixer, 3308)), 19660 * 9 / 10);
}

TEST(PopMixerTest, ADelayedPlayStartsAtItsOwnSampleWhateverTheBlocks) {
    const std::vector<std::int16_t> sound = decayingTone(3308, 19660);
    for (const int block : {7, 256, 4096}) {
        PopMixer mixer;
        mixer.load(sound, kRate);
        mixer.requestPlay(std::chrono::milliseconds(30));
        mixer.requestPlay(std::chrono::milliseconds(29));  // to the nearest step: the same sample
        std::vector<std::int16_t> expected(30 * kRate / 1000, 0);
        expected.insert(expected.end(), sound.begin(), sound.end());
        expected.resize(expected.size() + 500, 0);
        const std::vector<std::int16_t> heard = mixSamples(mixer, static_cast<int>(expected.size()), block);
        // Two plays at one sample, limited to the sound's own level: the same waveform, and its peak.
        EXPECT_EQ(
            std::find_if(heard.begin(), heard.end(), [](std::int16_t s) { return s != 0; }) - heard.begin(),
            30 * kRate / 1000)
            << "blocks of " << block;
        EXPECT_EQ(peakOf(heard), peakOf(sound)) << "blocks of " << block;
    }
}

TEST(PopMixerTest, PlaysSpreadOverTimeAreEachHeardThoughThereAreMoreThanVoices) {
    // A short click, so that each play is a run of sound of its own.
    PopMixer mixer;
    mixer.load(std::vector<std::int16_t>(100, 1000), kRate);
    const int plays = PopMixer::kVoiceCount + 8;
    for (int play = 0; play < plays; ++play) {
        mixer.requestPlay(PopMixer::kDelayStep * play);
    }
    // A delay past the longest is cut to it, not dropped.
    mixer.requestPlay(std::chrono::seconds(10));
    const std::vector<std::int16_t> heard = mixSamples(mixer, kRate / 2, 512);
    int starts = 0;
    for (std::size_t at = 0; at < heard.size(); ++at) {
        starts += heard[at] != 0 && (at == 0 || heard[at - 1] == 0) ? 1 : 0;
    }
    EXPECT_EQ(starts, plays + 1);
}

TEST(PopMixerTest, PlaysAskedForBeforeASoundIsLoadedAreDropped) {
    PopMixer mixer;
    mixer.requestPlay();
    EXPECT_EQ(peakOf(mixSamples(mixer, 500)), 0);
    mixer.requestPlay();
    mixer.load(decayingTone(3308, 19660), kRate);
    EXPECT_EQ(peakOf(mixSamples(mixer, 500)), 0);
}

}  // namespace
}  // namespace zipglow
