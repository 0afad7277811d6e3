#pragma once

#include "pacing_clock.h"

namespace zipglow {

/// Answers whatever the window system has sent so far (pings, exposes, requests from the session or from
/// another copy of the game) without waiting for more. Clicks, keys and close requests are held back
/// and reach the window, in order, once the event loop runs in full again.
void serveWindowSystem();

/// Serves the window system as serveWindowSystem does until `milliseconds` have passed.
void serveWindowSystemFor(int milliseconds);

/// A pacing clock for animations on the event thread: before each wait it serves the window system, so
/// that the window answers during an animation without handling any input.
class ServingClock : public PacingClock {
  public:
    /// Reads and sleeps on `clock`, which must outlive this one.
    explicit ServingClock(PacingClock& clock) : clock_(clock) {}

    Duration now() const override { return clock_.now(); }
    void sleepUntil(Duration moment) override;

  private:
    PacingClock& clock_;
};

}  // namespace zipglow
