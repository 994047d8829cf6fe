// The engine's accessors with no runtime: a fault that is counted and told, never a crash.
#include "engine/runtime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int occurrences(const std::string& text, const std::string& fragment) {
    int count = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

TEST(MissingRuntime, AnAccessorWithNoRuntimeIsCountedToldOnceAndAnsweredByAStandIn) {
    ASSERT_EQ(engine::Runtime::current(), nullptr);
    ::testing::internal::CaptureStderr();
    engine::log().info("a line from nowhere");
    engine::log().warning("another");
    const int roll = engine::random().range(0, 10);
    engine::physics();
    std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(engine::Runtime::takeMissingCalls(), 4);
    EXPECT_EQ(occurrences(told, "ERROR: engine::log() called with no engine runtime"), 1) << told;
    EXPECT_EQ(occurrences(told, "ERROR: engine::random() called with no engine runtime"), 1) << told;
    EXPECT_EQ(occurrences(told, "ERROR: engine::physics() called with no engine runtime"), 1) << told;
    // The stand-in still shows what was logged, and answers within range.
    EXPECT_NE(told.find("a line from nowhere"), std::string::npos);
    EXPECT_GE(roll, 0);
    EXPECT_LT(roll, 10);

    // Taking the count starts it again and lets each accessor tell again.
    ::testing::internal::CaptureStderr();
    engine::log().info("later");
    told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(occurrences(told, "ERROR: engine::log() called with no engine runtime"), 1) << told;
    EXPECT_EQ(engine::Runtime::takeMissingCalls(), 1);
}

TEST(MissingRuntime, WithARuntimeTheAccessorsReachItAndNothingIsCounted) {
    engine::RuntimeOptions options;
    options.echoLog = false;
    options.captureLog = true;
    {
        engine::Runtime runtime(std::move(options));
        engine::log().info("kept");
        engine::physics();
        engine::backends::renderer();
        EXPECT_TRUE(runtime.log().contains("kept"));
        EXPECT_EQ(&engine::physics(), &runtime.physics());
        EXPECT_EQ(engine::Runtime::takeMissingCalls(), 0);
    }
    // Gone with its runtime: the next call is a fault again.
    ::testing::internal::CaptureStderr();
    engine::time();
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(occurrences(told, "ERROR: engine::time() called with no engine runtime"), 1) << told;
    EXPECT_EQ(engine::Runtime::takeMissingCalls(), 1);
}

}  // namespace
