// Frame time: scaling, the paused step, the stall clamp.
#include "engine/time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(Time, AdvanceTable) {
    struct Case {
        double raw;
        float scale;
        float expectFrame;
        float expectUnscaled;
        float expectMenuStep;
    };
    // At scale 0.5 the menu step shrinks with the frame; at scale 0 it becomes kPausedStep, so
    // menus still move. That depends on the scale, not on a zero frame: a negative or NaN time at
    // scale 1 gives 0 for all three. A 2.5 second stall is cut to kMaxFrameStep.
    const std::vector<Case> cases = {
        {1.0 / 60.0, 1.0f, 1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 60.0f},
        {1.0 / 60.0, 0.5f, 0.5f / 60.0f, 1.0f / 60.0f, 0.5f / 60.0f},
        {1.0 / 60.0, 0.0f, 0.0f, 1.0f / 60.0f, engine::Time::kPausedStep},
        {2.5, 1.0f, engine::Time::kMaxFrameStep, engine::Time::kMaxFrameStep, engine::Time::kMaxFrameStep},
        {-1.0, 1.0f, 0.0f, 0.0f, 0.0f},
        {std::nan(""), 1.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        engine::Time time;
        time.setTimeScale(c.scale);
        time.advance(c.raw);
        EXPECT_FLOAT_EQ(time.frameTime(), c.expectFrame) << c.raw << " x " << c.scale;
        EXPECT_FLOAT_EQ(time.unscaledFrameTime(), c.expectUnscaled) << c.raw;
        EXPECT_FLOAT_EQ(time.menuStep(), c.expectMenuStep) << c.raw << " x " << c.scale;
    }
}

TEST(Time, AccumulatesScaledAndRealTime) {
    engine::Time time;
    for (int i = 0; i < 60; ++i) time.advance(1.0 / 60.0);
    time.setTimeScale(0.0f);
    for (int i = 0; i < 60; ++i) time.advance(1.0 / 60.0);
    // The first 60 frames add one second to both clocks, the 60 at scale 0 only to the real one:
    // 1.0 against 2.0.
    EXPECT_NEAR(time.timeSinceStart(), 1.0, 1e-5);
    EXPECT_NEAR(time.realTimeSinceStart(), 2.0, 1e-5);
    EXPECT_EQ(time.frameCount(), 120u);
    // A negative scale is held at 0, so time cannot run backwards.
    time.setTimeScale(-3.0f);
    EXPECT_EQ(time.timeScale(), 0.0f);
}

}  // namespace
