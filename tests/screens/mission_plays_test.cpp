// A trip started from the map counts as a play for the "play N times" missions, once per trip.
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "engine/storage.h"
#include "progression/mission_paths.h"
#include "progression/mission_system.h"
#include "screens/game_fixture.h"
#include "screens/sub_map.h"

namespace {

using Defs = clMissionDefs;

class MissionPlays : public test::GameTest {
protected:
    void SetUp() override {}  // the test writes the missions' file before the boot
};

TEST_F(MissionPlays, ATripStartedFromTheMapCountsAsAPlay) {
    constexpr int kTen = 38, kPlays = 10;
    // Hundreds of trips would take minutes: the longer play missions start ten plays short of
    // their targets, read at the boot from an "ms.dat" that the system's own writer made. "Play
    // 10 times" starts from nothing. Every play below is a trip started from the map.
    Defs::stMissionProfileData stored;
    for (int row : {39, 40, 41, 42}) {
        stored.pStatus[static_cast<std::size_t>(row)].pExecutedAmount =
            Defs::missionDefinitions[static_cast<std::size_t>(row)].targetAmount - kPlays;
    }
    ASSERT_TRUE(engine::atomicWrite(save_.file("ms.dat"), clMissionSystem::mEncode(stored)));
    boot([](app::SessionOptions& o) { o.missions = true; });
    profile()->mSetTutorial(false);  // a first trip would be the tutorial's
    ASSERT_EQ(clMissionSystem::missionSlots[39].executedAmount, 40);
    const std::vector<int> rows = testing_missions::rowsOfThisTest();
    ASSERT_FALSE(rows.empty());
    auto done = [](int row) { return clMissionSystem::missionSlots[static_cast<std::size_t>(row)].missionDone == 1; };
    for (int play = 1; play <= kPlays; ++play) {
        SCOPED_TRACE(play);
        for (int row : rows) EXPECT_FALSE(done(row)) << row;
        EXPECT_EQ(clMissionSystem::missionSlots[kTen].executedAmount, play - 1);
        clSubMap::mStartTrip(50);
        ASSERT_TRUE(until([] { return clGameData::pGame.pRunning; }, 600)) << "no run";
        // Back to the camp from the pause screen's button: no second play is counted on the way.
        game()->mEventBtMenu();
        ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAIN_MENU); }, 1200)) << "no camp";
    }
    for (int row : rows) EXPECT_TRUE(done(row)) << row;
    EXPECT_EQ(clMissionSystem::missionSlots[kTen].executedAmount, kPlays);
}

}  // namespace
