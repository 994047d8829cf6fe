// The pause button under a finger: it pauses the road, even tapped while the trip still fades
// in, and on the pause screen it is not live (a tap there does not unpause past the screen's
// own buttons); the pause screen's buttons answer a tap while they still slide in.
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/notification_center.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/player_hud.h"
#include "screens/game_fixture.h"

namespace {

class PauseTouchTest : public test::GameTest {
protected:
    clJumper* runner() {
        clEngine* run = clGameRefs::pEngine.pScript.get();
        return run ? run->jumper.get() : nullptr;
    }
    clMenuTouchComponent* pauseButton() {
        clPlayerHud* hud = runner() ? runner()->playerHud.get() : nullptr;
        return hud ? hud->pauseButton.get() : nullptr;
    }
    void backToCamp() {
        if (clGameData::pPaused) clNotificationCenter::PostNotification(nullptr, "NTF_PAUSE");
        steps(5);
        game()->mEventBtMenu();
        ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAIN_MENU); }, 900));
    }
};

TEST_F(PauseTouchTest, APauseTappedWhileTheTripFadesInIsTakenWhenItPlays) {
    for (int frame : {3, 9, 15}) {
        SCOPED_TRACE(frame);
        game()->mMenuPlay();
        ASSERT_TRUE(until([&] { return pauseButton() != nullptr; }, 900));
        steps(frame);
        tap(pauseButton());
        EXPECT_TRUE(until([&] { return clGameData::pPaused; }, 60));
        EXPECT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_PAUSE); }));
        backToCamp();
    }
}

TEST_F(PauseTouchTest, ThePauseScreensButtonsAnswerATapWhileTheySlideIn) {
    for (int frame : {4, 8, 12, 20}) {
        SCOPED_TRACE(frame);
        game()->mMenuPlay();
        ASSERT_TRUE(until([&] { return runner() && runner()->currentState == clJumper::ePlayerState::RUN; }, 900));
        clNotificationCenter::PostNotification(nullptr, "NTF_PAUSE");
        steps(frame);
        const clSubMenu* pause = menus()->mCurrentSubMenu();
        ASSERT_NE(pause, nullptr);
        tap(pause->pDefaultButton.get());  // CONTINUE, where it is drawn now
        steps(3);
        EXPECT_FALSE(clGameData::pPaused);
        backToCamp();
    }
}

TEST_F(PauseTouchTest, ThePauseButtonIsNotLiveOnThePauseScreen) {
    game()->mMenuPlay();
    ASSERT_TRUE(until([&] { return runner() && runner()->currentState == clJumper::ePlayerState::RUN; }, 900));
    steps(30);
    clPlayerHud* hud = runner()->playerHud.get();
    ASSERT_NE(hud, nullptr);
    const clMenuTouchComponent* pause = hud->pauseButton.get();
    ASSERT_NE(pause, nullptr);
    tap(pause);
    ASSERT_TRUE(clGameData::pPaused);
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_PAUSE); }));
    steps(30);
    for (int i = 0; i < 3; ++i) {
        tap(pause);
        steps(10);
        EXPECT_TRUE(clGameData::pPaused) << i;
    }
    EXPECT_TRUE(screenShown(clMenuManager::SUB_IDX_PAUSE));
}

}  // namespace
