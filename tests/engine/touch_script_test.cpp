/*
 * Feeds scripted touch and wheel commands to a Runtime through its input source and checks what
 * the game side reads after each step. A script is parsed first and then called once per frame,
 * where it applies the commands carrying that frame's number. Frames count from 0, the first step.
 */
#include "engine/backends/headless/touch_script.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "flow/game_statics.h"

namespace {

TEST(TouchScript, FeedsPhasesThroughTheRuntime) {
    resetGameStatics();
    engine::Runtime runtime;
    engine::backends::headless::TouchScript script;
    std::string error;
    ASSERT_TRUE(script.parse("# drag right\n1 down 100 200\n3 move 150 200\n5 up\n", &error)) << error;
    std::vector<std::pair<int, engine::TouchPhase>> seen;
    runtime.setInputSource([&](engine::Input& input) { script(input); });
    for (int frame = 0; frame < 7; ++frame) {
        runtime.step(1.0 / 60);
        const auto& in = runtime.input();
        if (in.touchCount() > 0) seen.emplace_back(frame, in.touch(0).phase);
    }
    using Phase = engine::TouchPhase;
    // Frames 2 and 4 have no command, so the held finger reads as Stationary. After Ended on frame
    // 5 there is no touch left on frame 6.
    std::vector<std::pair<int, Phase>> expected{{1, Phase::Began}, {2, Phase::Stationary}, {3, Phase::Moved},
                                            {4, Phase::Stationary}, {5, Phase::Ended}};
    EXPECT_EQ(seen, expected);
}

TEST(TouchScript, TurnsTheWheelOnItsFrameOnlyAndLeavesTheFingerAsItIs) {
    resetGameStatics();
    engine::Runtime runtime;
    engine::backends::headless::TouchScript script;
    std::string error;
    ASSERT_TRUE(script.parse("1 down 100 200\n2 wheel -1\n2 wheel -2\n4 wheel 1.5\n", &error)) << error;
    runtime.setInputSource([&](engine::Input& input) { script(input); });
    std::vector<float> turns;
    for (int frame = 0; frame < 6; ++frame) {
        runtime.step(1.0 / 60);
        turns.push_back(runtime.input().wheel());
        if (frame >= 1) {
            EXPECT_EQ(runtime.input().touchCount(), 1) << frame;  // still held
        }
    }
    // The two turns on frame 2 add up, -1 + -2 = -3, and the value falls back to 0 on the next
    // frame.
    EXPECT_EQ(turns, (std::vector<float>{0.0f, 0.0f, -3.0f, 0.0f, 1.5f, 0.0f}));
}

TEST(TouchScript, RejectsBadLines) {
    engine::backends::headless::TouchScript script;
    std::string error;
    // A bad frame number, a missing coordinate, an unknown command, frames running backwards, and
    // a wheel without a numeric amount.
    for (const char* bad : {"x down 1 2", "5 down 1", "5 wave 1 2", "5 up\n3 up", "5 wheel", "5 wheel up"}) {
        EXPECT_FALSE(script.parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
