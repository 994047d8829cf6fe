// The interpolator's sweep, hold, start delay, pause step and zero sweep time.
#include "core/interpolator.h"

#include <gtest/gtest.h>

#include <vector>

#include "run/engine.h"
#include "test_support.h"

namespace {

// Drives clInterpolator frame by frame and checks the value and the result code that process()
// gives. A cycle waits out the start delay, sweeps from 0 to 1, holds, and sweeps back to 0; the
// turn at the top returns DIR_CHANGED and the return to 0 returns COMPLETED. The constructor takes
// the sweep time, the hold, the start delay and whether run speed scales time. The runtime's clock
// must be advanced before process(), which is what frame() does.
class InterpolatorTest : public test::RuntimeTest {
protected:
    // Advances the frame clock by `dt` and processes once.
    int frame(clInterpolator& i, double dt = 0.1) {
        rt().time().advance(dt);
        return i.process();
    }
};

TEST_F(InterpolatorTest, SweepsUpHoldsAndComesBack) {
    clInterpolator i(0.5f, 0.0f, 0.0f, false);
    // 0.1 s frames: 0.2, 0.4, 0.6, 0.8, 1.0 (direction changes), then down again.
    std::vector<int> results;
    std::vector<float> values;
    for (int f = 0; f < 10; ++f) {
        results.push_back(frame(i));
        values.push_back(i.currentIntepolationValue);
    }
    EXPECT_EQ(results, (std::vector<int>{0, 0, 0, 0, clInterpolator::DIR_CHANGED, 0, 0, 0, 0,
                                         clInterpolator::COMPLETED}));
    EXPECT_FLOAT_EQ(values[0], 0.2f);
    EXPECT_FLOAT_EQ(values[4], 1.0f);
    EXPECT_NEAR(values[6], 0.6f, 1e-5);
    EXPECT_FLOAT_EQ(values[9], 0.0f);
}

TEST_F(InterpolatorTest, StartDelayAndHoldAtEachEnd) {
    clInterpolator i(0.2f, 0.3f, 0.25f, false);
    std::vector<float> values;
    std::vector<int> results;
    for (int f = 0; f < 12; ++f) {
        results.push_back(frame(i));
        values.push_back(i.currentIntepolationValue);
    }
    // Waits 0.25 s (frames 1-2 read 0), the third frame starts sweeping in the same frame.
    EXPECT_FLOAT_EQ(values[0], 0.0f);
    EXPECT_FLOAT_EQ(values[1], 0.0f);
    // The third frame passes the delay at 0.3 s and then sweeps by its whole 0.1 s, not just the
    // 0.05 s left over: 0.1 / 0.2 = 0.5.
    EXPECT_NEAR(values[2], 0.5f, 1e-5);
    EXPECT_EQ(results[3], clInterpolator::DIR_CHANGED);
    // Holds at 1 for 0.3 s: frames 4-6 still read 1, then it sweeps down.
    EXPECT_FLOAT_EQ(values[4], 1.0f);
    EXPECT_FLOAT_EQ(values[5], 1.0f);
    // The third frame after the turn uses up the 0.3 s hold and sweeps a full step as well: 1 -
    // 0.5.
    EXPECT_NEAR(values[6], 0.5f, 1e-5);
    EXPECT_EQ(results[7], clInterpolator::COMPLETED);
}

TEST_F(InterpolatorTest, KeepsMovingByFixedStepWhilePaused) {
    clInterpolator i(0.16f, 0.0f, 0.0f, false);
    rt().time().setTimeScale(0.0f);
    int result = 0;
    int frames = 0;
    // The cap of 100 ends the loop with a failed check, not a hang, if the sweep never moves.
    while (result != clInterpolator::DIR_CHANGED && frames < 100) {
        result = frame(i, 1.0 / 60.0);
        ++frames;
    }
    EXPECT_EQ(frames, 10);  // 10 x 0.016 s = 0.16 s
}

TEST_F(InterpolatorTest, ZeroSweepTimeIsInstant) {
    clInterpolator i(0.0f, 0.0f, 0.0f, false);
    EXPECT_EQ(frame(i), clInterpolator::DIR_CHANGED);
    EXPECT_FLOAT_EQ(i.currentIntepolationValue, 1.0f);
    EXPECT_EQ(frame(i), clInterpolator::COMPLETED);
    EXPECT_FLOAT_EQ(i.currentIntepolationValue, 0.0f);
    // A zero sweep time used as a divisor could turn the progress into NaN, which would then
    // stick.
    EXPECT_FALSE(std::isnan(i.internalInterpolationCurrentValue));
}

TEST_F(InterpolatorTest, RunSpeedScalesTimeWhenAsked) {
    clEngine::scrollFactor = 2.0f;
    clInterpolator scaled(1.0f, 0.0f, 0.0f, true);
    clInterpolator plain(1.0f, 0.0f, 0.0f, false);
    // The clock moves once for both interpolators; calling frame() on each would advance it twice
    // and give the second one a later time.
    rt().time().advance(0.1);
    scaled.process();
    plain.process();
    EXPECT_NEAR(scaled.currentIntepolationValue, 0.2f, 1e-5);
    EXPECT_NEAR(plain.currentIntepolationValue, 0.1f, 1e-5);
}

TEST_F(InterpolatorTest, PausedStateChangesNothingAndResetRestarts) {
    clInterpolator i(0.5f, 0.0f, 0.0f, false);
    frame(i);
    i.currentState = clInterpolator::STATE_PAUSED;
    EXPECT_EQ(frame(i), clInterpolator::INTERPOLATING);
    EXPECT_FLOAT_EQ(i.currentIntepolationValue, 0.2f);
    i.start();
    i.reset();
    EXPECT_EQ(i.waveState, 0);
    EXPECT_FLOAT_EQ(i.waveDirection, 1.0f);
    frame(i);
    // One step from 0 again; carrying on from the value before the pause would read 0.4.
    EXPECT_FLOAT_EQ(i.currentIntepolationValue, 0.2f);
}

}  // namespace

namespace {

TEST_F(InterpolatorTest, HalfSecondSweepAtSixtyFramesTurnsInTheRightFrames) {
    clInterpolator i(0.5f, 0.0f, 0.0f, false);
    int up = -1, down = -1;
    for (int f = 1; f <= 60 && down < 0; ++f) {
        int r = frame(i, 1.0 / 60.0);
        if (r == clInterpolator::DIR_CHANGED) up = f;
        if (r == clInterpolator::COMPLETED) down = f;
    }
    // 0.5 s is 30 frames of 1/60 s. Thirty rounded steps may not add up to exactly 0.5, so this
    // guards against turning one frame late.
    EXPECT_EQ(up, 30);
    EXPECT_EQ(down, 60);
}

}  // namespace
