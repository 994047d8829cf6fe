// A trip asked for on the command line (--trip) starts as a trip from the map's buttons does:
// the same length and distance, the same crate rhythm, the play counted, the road and its bend
// running and the road's music on as the screen fades, and the run counting down the distance.
#include <gtest/gtest.h>

#include <string>

#include "app/run_driver.h"
#include "core/game_data.h"
#include "progression/trip_state.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/jumper.h"
#include "run/road/curved_manager.h"
#include "run/road/road_manager.h"
#include "screens/game_fixture.h"
#include "screens/sub_map.h"
#include "services/sound_manager.h"
#include "ui/background_manager.h"

namespace {

class TripStartTest : public test::GameTest {
protected:
    // Everything the start sets, as one line: a difference names itself.
    std::string startState(int aPlayedBefore) {
        const clRoadManager* road = clRoadManager::GetInstance();
        const clCurvedManager* bend = clGameRefs::pCurvedManager.get();
        const clSoundManager* sound = clGameRefs::pSoundManager.get();
        return "length " + std::to_string(clTripState::metaRunLength) + ", distance " +
               std::to_string(clTripState::targetDistance) + ", crate rhythm " +
               std::to_string(clEnemyDispenser::coinPatternTarget) + ", plays added " +
               std::to_string(profile()->mGetStats().timesPlayed - aPlayedBefore) + ", road " +
               (road && road->node().activeSelf() ? "shown" : "hidden") + ", bend " +
               (bend && bend->pRunning ? "running" : "still") + ", run music " +
               (sound && sound->mIsMusicPlaying(clGameDefs::cMUSIC_NAME_GAME) ? "on" : "off") + ", background " +
               std::to_string(clBackgroundManager::currentBgID) + ", fading out " +
               (game()->pMainMenu == clGameManager::enMenuCtrl::FadeOut ? "yes" : "no");
    }
    void openEveryLength() {
        profile()->mSetLockedMediumDistance(false);
        profile()->mSetLockedLongDistance(false);
    }
    // The run has begun and counts down the trip's metres.
    int metersAtTheRunsStart() {
        if (!until([&] { return game()->pPrgCtrl == clGameManager::enPrgCtrl::Game; })) return -1;
        return clJumper::metersCount;
    }
};

TEST_F(TripStartTest, TheCommandLinesTripStartsAsTheMapsButtonsStartIt) {
    struct Case {
        int meters;
        clMenuTouchComponent* (*button)(clSubMap&);
    };
    for (const Case& c : {Case{50, [](clSubMap& m) { return m.tcBtnShort.get(); }},
                          Case{75, [](clSubMap& m) { return m.tcBtnMedium.get(); }},
                          Case{100, [](clSubMap& m) { return m.tcBtnLong.get(); }}}) {
        // From the map, by a finger on the trip's button.
        boot();
        openEveryLength();
        ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAP)) << c.meters;
        clSubMap* map = screen<clSubMap>();
        ASSERT_NE(map, nullptr);
        int played = profile()->mGetStats().timesPlayed;
        tap(c.button(*map));
        steps(3);  // well inside the fade-out
        const std::string fromTheMap = startState(played);
        const int mapMeters = metersAtTheRunsStart();

        // From the command line, at the camp.
        boot();
        openEveryLength();
        played = profile()->mGetStats().timesPlayed;
        app::RunDriver driver(c.meters);
        // As the headless loop does: asked before each frame until the camp can take it.
        ASSERT_TRUE(until([&] {
            driver.beforeFrame();
            return driver.started();
        })) << c.meters;
        steps(3);
        const std::string fromTheCommandLine = startState(played);
        const int driverMeters = metersAtTheRunsStart();

        EXPECT_EQ(fromTheCommandLine, fromTheMap) << c.meters << " m";
        EXPECT_EQ(driverMeters, mapMeters) << c.meters << " m";
        EXPECT_EQ(driverMeters, c.meters);
    }
}

}  // namespace
