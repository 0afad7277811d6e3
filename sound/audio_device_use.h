// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace zipglow {

/// Decides when the audio device is open. An open device costs the game and the sound server CPU time many
/// times a second, silence included, so it is open only while pops may come: held open while the player is
/// at the board, and otherwise from a pop until it has been quiet for a while.
///
/// `markActive`, `hold` and `letGo` may be called from any thread at any time and never wait; everything else
/// belongs to the thread that owns the device. Activity that meets a closing device is never lost: either the
/// close sees it and is called off, or the activity sees the device closed and asks for it again.
class AudioDeviceUse {
  public:
    using Clock = std::chrono::steady_clock;

    /// The device closes after `quietBeforeClose` with no activity, or after `stillWhileHeld` while held.
    AudioDeviceUse(Clock::duration quietBeforeClose, Clock::duration stillWhileHeld);

    /// Something happened after which a pop may come. True when the device is closed and this call is the
    /// first to see it: the caller must have it opened (by `opening`).
    bool markActive(Clock::time_point now) noexcept;
    /// The player is at the board: the device stays open until `letGo`, unless the player stays still for
    /// the longer quiet given for that. Returns what `markActive` does.
    bool hold(Clock::time_point now) noexcept;
    /// The device may close once it has been quiet for a while after `now`; opens nothing.
    void letGo(Clock::time_point now) noexcept;
    /// True between `hold` and `letGo`.
    bool held() const noexcept;
    /// The device is about to be opened; activity from now on asks for nothing.
    void opening() noexcept;
    /// The device could not be opened: activity asks again only after `allowRetry`.
    void failed() noexcept;
    /// Activity may ask for the device again.
    void allowRetry() noexcept;
    /// True when it has been quiet for long enough since the last activity, as of `now` (longer while held):
    /// the device counts as closed from then on and the caller closes it. False leaves it open.
    bool beginClose(Clock::time_point now) noexcept;

  private:
    enum class State : std::uint8_t { closed, openAsked, open, failed };

    bool quietSince(Clock::time_point now) const noexcept;

    const Clock::duration quiet_;
    const Clock::duration still_;
    std::atomic<Clock::rep> lastActive_;
    std::atomic<State> state_{State::closed};
    std::atomic<bool> held_{false};
};

}  // namespace zipglow
