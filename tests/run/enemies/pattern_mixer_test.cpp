/*
 * Checks that the mixer turns a list of any tested length into a shuffled set of the indexes 0 to
 * n-1, leaves lists shorter than two alone, and takes its randomness from the runtime's clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/runtime.h"
#include "flow/game_statics.h"
#include "run/enemies/pattern_defs.h"

namespace {

class PatternMixer : public ::testing::Test {
protected:
    void SetUp() override { resetGameStatics(); }
    engine::Runtime runtime;
};

TEST_F(PatternMixer, EveryLengthYieldsAPermutation) {
    for (int n : {2, 3, 7, 13, 40, 300}) {
        // The fill value 99 must be overwritten: for n = 3 the sorted result has to be 0, 1, 2,
        // whatever the list held before.
        std::vector<int> list(static_cast<std::size_t>(n), 99);
        clPatternDefs::mPatternMixer(list);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected(static_cast<std::size_t>(n));
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(sorted, expected) << n;
    }
}

TEST_F(PatternMixer, ShortListsLeaveListAndGeneratorAlone) {
    for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{0}}) {
        const std::vector<int> before = list;
        engine::Random copy = runtime.random();
        clPatternDefs::mPatternMixer(list);
        EXPECT_EQ(list, before);
        EXPECT_EQ(runtime.random().nextU32(), copy.nextU32());
    }
}

TEST_F(PatternMixer, ReseedsFromTheInjectedClock) {
    std::vector<int> a(12), b(12), c(12);
    runtime.manualClock()->set(123456789);
    clPatternDefs::mPatternMixer(a);
    const std::uint32_t afterA = runtime.random().nextU32();
    // Moves the generator elsewhere, so equal results below can come only from the mixer reseeding
    // it from the clock.
    runtime.random().setSeed(999);  // whatever was drawn in between
    runtime.manualClock()->set(123456789);
    clPatternDefs::mPatternMixer(b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(runtime.random().nextU32(), afterA);
    runtime.manualClock()->set(987654321);
    clPatternDefs::mPatternMixer(c);
    EXPECT_NE(a, c);
}

}  // namespace
