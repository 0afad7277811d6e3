// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio_device_use.h"

namespace zipglow {

AudioDeviceUse::AudioDeviceUse(Clock::duration quietBeforeClose, Clock::duration stillWhileHeld)
    : quiet_(quietBeforeClose),
      still_(stillWhileHeld),
      lastActive_(Clock::time_point::min().time_since_epoch().count()) {}

// The two sides write one atomic and then read the other's, both sequentially consistent: a close that
// misses the activity's time came before it, so the activity sees the device closed.
bool AudioDeviceUse::markActive(Clock::time_point now) noexcept {
    lastActive_.store(now.time_since_epoch().count());
    State closed = State::closed;
    return state_.compare_exchange_strong(closed, State::openAsked);
}

bool AudioDeviceUse::hold(Clock::time_point now) noexcept {
    held_.store(true);
    return markActive(now);
}

void AudioDeviceUse::letGo(Clock::time_point now) noexcept {
    // The time first: a close that sees the device let go also sees the quiet start now.
    lastActive_.store(now.time_since_epoch().count());
    held_.store(false);
}

bool AudioDeviceUse::held() const noexcept {
    return held_.load();
}

void AudioDeviceUse::opening() noexcept {
    state_.store(State::open);
}

void AudioDeviceUse::failed() noexcept {
    state_.store(State::failed);
}

void AudioDeviceUse::allowRetry() noexcept {
    State failed = State::failed;
    state_.compare_exchange_strong(failed, State::closed);
}

bool AudioDeviceUse::beginClose(Clock::time_point now) noexcept {
    if (!quietSince(now)) {
        return false;
    }
    State open = State::open;
    if (!state_.compare_exchange_strong(open, State::closed)) {
        return false;
    }
    if (!quietSince(now)) {
        // Activity came in between; if it already asked to open again, that open finds the device open.
        state_.store(State::open);
        return false;
    }
    return true;
}

bool AudioDeviceUse::quietSince(Clock::time_point now) const noexcept {
    const Clock::time_point last{Clock::duration(lastActive_.load())};
    return last < now - (held_.load() ? still_ : quiet_);
}

}  // namespace zipglow
