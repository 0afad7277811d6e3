// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <vector>

#include "fake_pacing_clock.h"

namespace zipglow {
namespace {

using namespace std::chrono_literals;
using Duration = PacingClock::Duration;

/// A pacer on a fake clock whose draws record which step they showed and when they started.
struct Paced {
    struct Draw {
        int step;
        Duration at;
        bool operator==(const Draw&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Draw& draw) {
            return out << "step " << draw.step << " at " << draw.at.count() << " ns";
        }
    };

    explicit Paced(Duration slice = 1ms, Duration frame = 10ms, Duration drawCost = 0ms)
        : pacer(clock, slice, frame, [this, drawCost] {
              draws.push_back({steps - 1, clock.now()});
              clock.advance(drawCost);
          }) {}

    void step(bool onScreen = true) {
        ++steps;
        pacer.step(onScreen);
    }
    void run(int count) {
        for (int i = 0; i < count; ++i) {
            step();
        }
    }

    FakePacingClock clock;
    FramePacer pacer;
    std::vector<Draw> draws;
    int steps = 0;
};

TEST(FramePacerTest, DrawsTheFirstStepAtOnceThenOneStepPerFrameOnTimeAndTheLastAtFlush) {
    Paced paced;
    paced.run(35);
    EXPECT_EQ(paced.draws, (std::vector<Paced::Draw>{{0, 0ms}, {10, 10ms}, {20, 20ms}, {30, 30ms}}));
    EXPECT_EQ(paced.clock.sleeps, (std::vector<Duration>{10ms, 10ms, 10ms}))
        << "only a drawn step waits for its time";

    paced.pacer.flush();
    EXPECT_EQ(paced.draws.back(), (Paced::Draw{34, 34ms}));
    EXPECT_FALSE(paced.pacer.animating());
    paced.pacer.flush();
    EXPECT_EQ(paced.draws.size(), 5U) << "nothing left to draw";
}

TEST(FramePacerTest, FlushDrawsNothingWhenTheLastStepIsAlreadyOnScreen) {
    Paced paced;
    paced.run(11);
    paced.pacer.flush();
    EXPECT_EQ(paced.draws, (std::vector<Paced::Draw>{{0, 0ms}, {10, 10ms}}));
}

TEST(FramePacerTest, DrawsSlowerThanAFrameRunAtDrawSpeedWithoutWaiting) {
    Paced paced(1ms, 10ms, 25ms);
    paced.run(35);
    paced.pacer.flush();
    EXPECT_EQ(paced.draws,
              (std::vector<Paced::Draw>{{0, 0ms}, {10, 25ms}, {20, 50ms}, {30, 75ms}, {34, 100ms}}));
    EXPECT_TRUE(paced.clock.sleeps.empty());
}

TEST(FramePacerTest, ALateWakeUpSkipsTheFramesItMissedInsteadOfDrawingThemAtOnce) {
    Paced paced;
    paced.run(10);
    paced.clock.oversleepOnce = 35ms;  // step 10 is due at 10 ms and wakes at 45 ms
    paced.run(45);
    EXPECT_EQ(paced.draws, (std::vector<Paced::Draw>{{0, 0ms}, {10, 45ms}, {50, 50ms}}));
}

TEST(FramePacerTest, AnAnimationStartsAfreshAfterMoreThanAFrameWithoutSteps) {
    Paced paced;
    paced.run(3);
    paced.clock.advance(10ms);  // not more than a frame: same animation, step 3 is behind and in frame 0
    paced.step();
    EXPECT_EQ(paced.draws.size(), 1U);

    paced.clock.advance(10ms + 1ns);
    paced.step();
    EXPECT_EQ(paced.draws.back(), (Paced::Draw{4, 20ms + 1ns})) << "drawn at once, no wait";
    paced.run(10);
    EXPECT_EQ(paced.draws.back(), (Paced::Draw{14, 30ms + 1ns})) << "on the new schedule";
}

TEST(FramePacerTest, OffScreenStepsCostNothingAndTheNextVisibleStepIsDrawnAtOnce) {
    Paced paced;
    paced.run(5);
    for (int i = 0; i < 6602; ++i) {
        paced.step(false);
    }
    EXPECT_EQ(paced.clock.now(), 0ms);
    EXPECT_EQ(paced.draws.size(), 1U);
    EXPECT_FALSE(paced.pacer.animating());
    paced.pacer.flush();
    EXPECT_EQ(paced.draws.size(), 1U) << "nothing pending off screen";

    paced.step();
    EXPECT_EQ(paced.draws.back(), (Paced::Draw{6607, 0ms}));
}

TEST(FramePacerTest, ANewFrameIntervalAppliesFromTheNextAnimation) {
    Paced paced;
    paced.run(3);
    paced.pacer.setFrameInterval(5ms);
    paced.run(7);
    EXPECT_EQ(paced.draws.size(), 1U) << "still 10 ms frames";
    paced.pacer.flush();  // draws step 9 at 9 ms
    paced.run(6);
    EXPECT_EQ(paced.draws.back(), (Paced::Draw{15, 14ms}));
}

TEST(FramePacerTest, ADealTakesTheSameTimeAndAtMostOneDrawPerFrameWhateverADrawCosts) {
    // A deal is 6,602 steps of 0.2 ms on a 60 Hz display; the draw costs are those of a full window
    // offscreen, on X11, and on X11 at twice the scale.
    constexpr int kDealSteps = 6602;
    constexpr Duration kFrame = 16'666'667ns;
    for (const Duration drawCost : {Duration(0), Duration(60us), Duration(400us), Duration(900us)}) {
        Paced paced(200us, kFrame, drawCost);
        paced.run(kDealSteps);
        paced.pacer.flush();
        EXPECT_EQ(paced.draws.back().at, (kDealSteps - 1) * 200us) << drawCost.count();
        EXPECT_EQ(paced.draws.size(), 81U) << drawCost.count();
        // The last draw is the flush, which always shows the final step.
        for (std::size_t i = 1; i + 1 < paced.draws.size(); ++i) {
            ASSERT_GT(paced.draws[i].at / kFrame, paced.draws[i - 1].at / kFrame)
                << drawCost.count() << " ns, two draws in one frame: " << paced.draws[i];
        }
    }
}

}  // namespace
}  // namespace zipglow
