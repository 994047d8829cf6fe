// Which test completes each shown mission through the game's own reporters. Every shown row
// has a path here (MissionPaths.EveryShownMissionHasAPathThatExists checks it), and each test
// named here checks that the rows it is given are completed when it is done, so the list
// cannot claim a path that does not complete its rows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace testing_missions {

struct stPath {
    const char* test;  // "Suite.Name"
    std::vector<int> rows;
};

inline const std::vector<stPath>& paths() {
    static const std::vector<stPath> kPaths = {
        // Coins entering the wallet, weapon upgrades bought at the camp.
        {"MissionEntries.CoinsAndUpgradesAtTheCampCompleteTheirMissions", {0, 1, 2, 3, 19, 20, 21}},
        // Ammunition boxes, kills by kind, pushes, slammed barrels, bosses, air strikes, the
        // runner's deaths by cause, the guns' shots, and the missions about missions that all
        // of these complete.
        {"MissionReports.TheRoadsMissionsCompleteThroughTheirReporters",
         {7, 8, 9, 16, 17, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 43, 44, 45, 48, 49, 50, 51, 52}},
        // A 100 m trip's score.
        {"RunScore.ATripScoresItsMetresAndTheMissionsHearTheScore", {10}},
        // A new best shared from the game-over screen.
        {"GameOverShareTest.ANewBestCanBeSharedOnceAndTheShareMissionHearsIt", {37}},
        // The trader's video gifts.
        {"TradeTest.TwentyVideoGiftsCompleteTheGiftMissions", {46, 47}},
        // Trips started from the map.
        {"MissionPlays.ATripStartedFromTheMapCountsAsAPlay", {38, 39, 40, 41, 42}},
    };
    return kPaths;
}

// The rows the running test is named for.
inline std::vector<int> rowsOfThisTest() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return {};
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (const stPath& p : paths()) {
        if (name == p.test) return p.rows;
    }
    return {};
}

}  // namespace testing_missions
