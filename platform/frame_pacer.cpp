// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame_pacer.h"

#include <algorithm>
#include <utility>

namespace zipglow {

FramePacer::FramePacer(PacingClock& clock, Duration slice, Duration frameInterval, std::function<void()> draw)
    : clock_(clock), slice_(slice), nextFrame_(frameInterval), draw_(std::move(draw)) {}

void FramePacer::setFrameInterval(Duration frameInterval) {
    nextFrame_ = frameInterval;
}

void FramePacer::start(Duration now) {
    animating_ = true;
    pending_ = false;
    start_ = now;
    frame_ = std::max(nextFrame_, Duration(1));
    steps_ = 0;
    drawnScheduleFrame_ = -1;
    drawnRealFrame_ = -1;
}

void FramePacer::step(bool onScreen) {
    if (!onScreen) {
        // Nothing can be seen, so there is nothing to wait for; a window that comes back is drawn whole.
        animating_ = false;
        pending_ = false;
        return;
    }
    Duration now = clock_.now();
    if (!animating_ || now - lastReturn_ > frame_) {
        start(now);
    }
    const Duration due = slice_ * steps_;
    ++steps_;
    pending_ = true;
    if (frameOf(due) > drawnScheduleFrame_) {
        if (now < start_ + due) {
            clock_.sleepUntil(start_ + due);
            now = clock_.now();
        }
        // Behind the schedule a slow draw could otherwise be followed at once by the next one.
        const std::int64_t realFrame = frameOf(now - start_);
        if (realFrame > drawnRealFrame_) {
            draw_();
            pending_ = false;
            drawnScheduleFrame_ = frameOf(due);
            drawnRealFrame_ = realFrame;
        }
    }
    lastReturn_ = clock_.now();
}

void FramePacer::flush() {
    if (animating_ && pending_) {
        const Duration due = start_ + slice_ * (steps_ - 1);
        if (clock_.now() < due) {
            clock_.sleepUntil(due);
        }
        draw_();
    }
    animating_ = false;
    pending_ = false;
}

}  // namespace zipglow
