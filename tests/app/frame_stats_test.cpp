// Frame health: the percentiles, the longest frame and the slow and frozen counts, and that a
// headless trip reports them.
#include "app/frame_stats.h"

#include <gtest/gtest.h>

#include "app/game_session.h"
#include "app/headless_loop.h"
#include "test_support.h"

namespace {

TEST(FrameStats, PercentilesAndCounts) {
    app::FrameStats stats;
    // 100 frames: 1..100 ms, then two stalls.
    for (int i = 1; i <= 100; ++i) stats.add(i);
    stats.add(16.7);  // exactly one refresh: not slow
    stats.add(701.0);
    const app::FrameStats::Figures f = stats.figures();
    EXPECT_DOUBLE_EQ(f.p50, 50.0);
    EXPECT_DOUBLE_EQ(f.p95, 96.0);
    EXPECT_DOUBLE_EQ(f.p99, 100.0);
    EXPECT_DOUBLE_EQ(f.max, 701.0);
    EXPECT_EQ(f.slow, 100 - 16 + 1);  // 17..100 and the stall
    EXPECT_EQ(f.frozen, 1);
    EXPECT_EQ(stats.toJson(), "{\"p50\": 50.00, \"p95\": 96.00, \"p99\": 100.00, \"max\": 701.00, \"slow\": 85, \"frozen\": 1}");
}

TEST(FrameStats, NoFramesReadsAsZeroAndOneFrameIsEveryFigure) {
    app::FrameStats none;
    EXPECT_EQ(none.toJson(), "{\"p50\": 0.00, \"p95\": 0.00, \"p99\": 0.00, \"max\": 0.00, \"slow\": 0, \"frozen\": 0}");
    app::FrameStats one;
    one.add(3.5);
    const app::FrameStats::Figures f = one.figures();
    EXPECT_EQ(f.p50, 3.5);
    EXPECT_EQ(f.p99, 3.5);
    EXPECT_EQ(f.max, 3.5);
}

TEST(FrameStats, AHeadlessTripReportsItsFrames) {
    test::TempFolder saves;
    app::SessionOptions o;
    o.seed = 2;
    o.assetFolder = SHAMBLE_TEST_ASSETS;
    o.saveFolder = saves.path();
    o.echoLog = false;
    app::GameSession session(std::move(o));
    const app::Summary summary = app::runSession(session, {50, true, ""}, 60 * 12);
    const std::string json = app::toJson(summary);
    EXPECT_NE(json.find("\"frame_ms\": {\"p50\": "), std::string::npos) << json;
    EXPECT_NE(json.find("\"frozen\": 0}"), std::string::npos) << json;
}

}  // namespace
