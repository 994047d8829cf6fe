// The camp loop through the game flow: a death opens game over and ends a help mission, a
// finished trip opens the next length on the map, pause is taken only while a run plays,
// the right music plays, and the whole-game bot's summary.
#include <gtest/gtest.h>

#include <string>

#include "app/run_driver.h"
#include "core/game_data.h"
#include "core/notification_center.h"
#include "engine/backends/headless/recording_audio.h"
#include "progression/risk_decision_manager.h"
#include "progression/trip_state.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "screens/game_fixture.h"
#include "services/sound_manager.h"

namespace {

class CampLoopTest : public test::GameTest {
protected:
    void startRun() {
        game()->mMenuPlay();
        ASSERT_TRUE(until([&] { return game()->pPrgCtrl == clGameManager::enPrgCtrl::Game; }));
        ASSERT_TRUE(until([&] { return runner() && runner()->currentState == clJumper::ePlayerState::RUN; }));
    }
    clJumper* runner() {
        clEngine* run = clGameRefs::pEngine.pScript.get();
        return run ? run->jumper.get() : nullptr;
    }
    void die() {
        runner()->NotifyEnemyOfContact(1000.0f, 3);
        ASSERT_TRUE(until([&] { return game()->pPrgCtrl != clGameManager::enPrgCtrl::Game; }, 900));
    }
    bool musicPlaying(std::string_view name) { return clGameRefs::pSoundManager->mIsMusicPlaying(name); }
};

TEST_F(CampLoopTest, ADeathOpensGameOverEndsAHelpMissionAndPlaysItsSound) {
    clTripState::onMission = true;
    clTripState::targetDistance = 50;
    startRun();
    steps(120);
    die();
    EXPECT_FALSE(clTripState::onMission);
    EXPECT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_GAME_OVER); }));
    EXPECT_TRUE(musicPlaying(clGameDefs::cMUSIC_NAME_MENU));
    // Its score is the run's metres, shown beside the best.
    EXPECT_EQ(profile()->mGetScore(), 50 - clJumper::metersCount);
}

TEST_F(CampLoopTest, AFinishedShortTripOpensTheMediumTripAndSavesIt) {
    ASSERT_TRUE(profile()->mGetIsLockedMediumDistance());
    clTripState::metaRunLength = 0;
    clTripState::targetDistance = 5;  // a short road, to its end quickly
    startRun();
    ASSERT_TRUE(until([&] { return runner() && runner()->currentState == clJumper::ePlayerState::WAIT_DECISION; }, 1200))
        << (runner() ? static_cast<int>(runner()->currentState) : -9) << " m " << clJumper::metersCount << " flow "
        << static_cast<int>(game()->pPrgCtrl);
    clRiskDecisionManager* prompt = runner()->riskDecisionManager.get();
    ASSERT_TRUE(until([&] { return prompt->currentState == clRiskDecisionManager::cSTATE_WAIT_DECISION; }));
    prompt->NTF_BTN_DECISION_NO();
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAIN_MENU); }, 900));
    EXPECT_FALSE(profile()->mGetIsLockedMediumDistance());
    EXPECT_TRUE(profile()->mGetIsLockedLongDistance());
    EXPECT_EQ(clTripState::pTripsFinished, 1);
    // Kept on disk: a new launch finds it open.
    boot();
    EXPECT_FALSE(profile()->mGetIsLockedMediumDistance());
}

TEST_F(CampLoopTest, PauseIsTakenOnlyWhileARunPlays) {
    clNotificationCenter::PostNotification(nullptr, "NTF_PAUSE");
    EXPECT_FALSE(clGameData::pPaused);  // the camp: nothing to pause
    startRun();
    clNotificationCenter::PostNotification(nullptr, "NTF_PAUSE");
    EXPECT_TRUE(clGameData::pPaused);
    EXPECT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_PAUSE); }));
    clNotificationCenter::PostNotification(nullptr, "NTF_PAUSE");
    EXPECT_FALSE(clGameData::pPaused);
    // After the trip's decision the flow fades out to its screen: a pause now changes nothing.
    game()->mEventPlayerCustom(clMenuManager::SUB_IDX_HELP);
    for (int i = 0; i < 20; ++i) {
        clNotificationCenter::PostNotification(nullptr, "NTF_PAUSE");
        EXPECT_FALSE(clGameData::pPaused) << i;
        step();
    }
    EXPECT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_HELP); }));
}

TEST_F(CampLoopTest, EscDuringARunPausesAndOnThePauseScreenGoesBack) {
    startRun();
    session_->runtime().setInputSource([](engine::Input& input) { input.setKey(engine::Key::Back, true); });
    step();
    session_->runtime().setInputSource([](engine::Input& input) { input.setKey(engine::Key::Back, false); });
    step();
    EXPECT_TRUE(clGameData::pPaused);
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_PAUSE); }));
    steps(20);
    session_->runtime().setInputSource([](engine::Input& input) { input.setKey(engine::Key::Back, true); });
    step();
    EXPECT_FALSE(clGameData::pPaused);
}

TEST_F(CampLoopTest, EnterPressesTheScreensDefaultButton) {
    steps(40);
    session_->runtime().setInputSource([](engine::Input& input) { input.setKey(engine::Key::Accept, true); });
    step();
    EXPECT_EQ(menus()->requestedMenuIndexBuffer, clMenuManager::SUB_IDX_MAP);  // the camp's map button
}

}  // namespace
