// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

#include "pacing_clock.h"

namespace zipglow {

/// Paces an animation made of many small steps so that it runs at the same speed whatever a draw costs.
///
/// Each step stands for one fixed slice of animation time, on a schedule that starts at the first step:
/// step k is due at start + k * slice. The first step is drawn at once, and after it only the first step
/// due in each later display frame, after waiting for its time when ahead of the schedule; a machine that
/// draws slower than the schedule never waits and still draws at most one step per frame. The steps in
/// between only leave a draw pending, which the next drawn step or `flush` puts on screen.
/// An animation starts at a step after `flush`, after a step off screen, or after more than a frame
/// without steps.
/// Carries out its part of the game's rules of time, stated once in docs/architecture.md.
class FramePacer {
  public:
    using Duration = PacingClock::Duration;

    /// `draw` puts the current state on screen; the pacer calls it from `step` and `flush` only.
    FramePacer(PacingClock& clock, Duration slice, Duration frameInterval, std::function<void()> draw);

    /// The time between two pictures of the display; used from the next animation on.
    void setFrameInterval(Duration frameInterval);

    /// One step of animation. Off screen it draws nothing, never waits and ends the animation.
    void step(bool onScreen);

    /// Ends the animation: a step that is not on screen yet is drawn now, at its time on the schedule.
    void flush();

    /// True between the first step of an animation and its end.
    bool animating() const { return animating_; }

  private:
    void start(Duration now);
    std::int64_t frameOf(Duration sinceStart) const { return sinceStart / frame_; }

    PacingClock& clock_;
    const Duration slice_;
    Duration nextFrame_;
    std::function<void()> draw_;

    bool animating_ = false;
    bool pending_ = false;
    Duration start_{};
    Duration frame_{};
    std::int64_t steps_ = 0;
    /// The frames, counted from the start, of the last drawn step's schedule and of the real time it
    /// was drawn at.
    std::int64_t drawnScheduleFrame_ = -1;
    std::int64_t drawnRealFrame_ = -1;
    Duration lastReturn_{};
};

}  // namespace zipglow
