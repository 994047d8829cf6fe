// Every mission a player is shown can be completed: each shown row has a test that drives it
// to completion through the game's own reporters, and a future mission without one fails here.
#include "progression/mission_paths.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "progression/mission_defs.h"

namespace {

using Defs = clMissionDefs;

bool testExists(const std::string& aName) {
    const ::testing::UnitTest* all = ::testing::UnitTest::GetInstance();
    for (int s = 0; s < all->total_test_suite_count(); ++s) {
        const ::testing::TestSuite* suite = all->GetTestSuite(s);
        for (int t = 0; t < suite->total_test_count(); ++t) {
            if (aName == std::string(suite->name()) + "." + suite->GetTestInfo(t)->name()) return true;
        }
    }
    return false;
}

TEST(MissionPaths, EveryShownMissionHasAPathThatExists) {
    std::map<int, std::set<std::string>> drivers;
    for (const testing_missions::stPath& p : testing_missions::paths()) {
        EXPECT_TRUE(testExists(p.test)) << p.test << " is named for missions but is no test";
        EXPECT_FALSE(p.rows.empty()) << p.test;
        for (int row : p.rows) drivers[row].insert(p.test);
    }
    int shown = 0;
    for (int row = 0; row < Defs::MISSION_COUNT; ++row) {
        SCOPED_TRACE(row);
        if (Defs::mIsPlayable(row)) {
            ++shown;
            EXPECT_FALSE(drivers[row].empty()) << "shown mission " << row << " has no path to completion";
        } else {
            // A row out of reach never listens: no test can complete it.
            EXPECT_TRUE(drivers[row].empty()) << "mission " << row << " is not shown";
        }
    }
    EXPECT_EQ(shown, Defs::PLAYABLE_MISSION_COUNT);
    EXPECT_TRUE(drivers.upper_bound(Defs::MISSION_COUNT - 1) == drivers.end() && drivers.begin()->first >= 0);
}

}  // namespace
