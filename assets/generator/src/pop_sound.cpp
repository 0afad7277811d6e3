// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pop_sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zipglow::art {

namespace {

constexpr double kLength = 0.075;       // seconds
constexpr double kAttack = 0.0025;      // raised-cosine fade in
constexpr double kRelease = 0.015;      // raised-cosine fade out to silence
constexpr double kDecay = 0.020;        // time constant of the body's exponential decay
constexpr double kStartPitch = 1250.0;  // Hz at the onset
constexpr double kEndPitch = 360.0;     // Hz the sweep settles towards
constexpr double kSweep = 0.012;        // time constant of the pitch drop
constexpr double kOvertone = 0.2;       // level of the octave above, for a rounder body
constexpr double kNoiseLevel = 0.18;    // onset noise, relative to the tone
constexpr double kNoiseDecay = 0.003;
constexpr double kPeak = 0.6;  // about -4.4 dBFS

double raisedCosine(double x) {  // 0 at x <= 0, 1 at x >= 1, smooth between
    const double clamped = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * clamped);
}

double envelope(double t) {
    return raisedCosine(t / kAttack) * raisedCosine((kLength - t) / kRelease) * std::exp(-t / kDecay);
}

// Deterministic white noise in [-1, 1): a 32-bit linear congruential generator with a fixed seed.
struct Noise {
    std::uint32_t state = 0x2F6B1C3Du;
    double next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
};

// Band-limited noise: a one-pole low-pass followed by subtracting a slower one leaves a band near 2-5 kHz.
struct NoiseBand {
    Noise noise;
    double fast = 0.0;
    double slow = 0.0;
    double next() {
        const double white = noise.next();
        fast += 0.45 * (white - fast);
        slow += 0.22 * (fast - slow);
        return fast - slow;
    }
};

}  // namespace

std::vector<double> synthesisePop() {
    const int count = static_cast<int>(std::lround(kLength * kPopSampleRate));
    std::vector<double> samples(static_cast<size_t>(count));
    NoiseBand noise;
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kPopSampleRate;
        const double pitch = kEndPitch + (kStartPitch - kEndPitch) * std::exp(-t / kSweep);
        const double tone = std::sin(phase) + kOvertone * std::sin(2 * phase);
        const double breath = kNoiseLevel * noise.next() * std::exp(-t / kNoiseDecay);
        samples[static_cast<size_t>(i)] = (tone + breath) * envelope(t);
        phase += 2 * std::numbers::pi * pitch / kPopSampleRate;
    }
    samples.back() = 0.0;
    double loudest = 0.0;
    for (const double s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    for (double& s : samples) {
        s *= kPeak / loudest;
    }
    return samples;
}

}  // namespace zipglow::art
