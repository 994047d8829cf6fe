// The pause screen: two of its buttons pressed in one frame act once, as the first.
#include "screens/sub_pause.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/notification_center.h"
#include "screens/game_fixture.h"

namespace {

class PauseTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A run has to be in progress before the pause request is posted, so SetUp waits for the
        // Game state first and then for the pause screen.
        game()->mMenuPlay();
        ASSERT_TRUE(until([&] { return game()->pPrgCtrl == clGameManager::enPrgCtrl::Game; }));
        clNotificationCenter::PostNotification(nullptr, "NTF_PAUSE");
        ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_PAUSE); }));
        // Half a second at 60 frames a second, so the screen has time to settle before a test
        // presses anything.
        steps(30);
    }
};

TEST_F(PauseTest, TheFirstPressWins) {
    clSubPause* pause = screen<clSubPause>();
    ASSERT_NE(pause, nullptr);
    // The three notifications follow each other with no step between them. The first resumes the
    // run, and the other two must then do nothing, so the state stays Game.
    clNotificationCenter::PostNotification(nullptr, "NTF_CONTINUE_BTN");
    clNotificationCenter::PostNotification(nullptr, "NTF_GO_MENU_BTN");
    clNotificationCenter::PostNotification(nullptr, "NTF_RETRY_BTN");
    EXPECT_FALSE(clGameData::pPaused);
    EXPECT_EQ(game()->pPrgCtrl, clGameManager::enPrgCtrl::Game);  // went on playing: no reset
}

TEST_F(PauseTest, MenuFirstAbandonsTheRunOnce) {
    clNotificationCenter::PostNotification(nullptr, "NTF_GO_MENU_BTN");
    clNotificationCenter::PostNotification(nullptr, "NTF_CONTINUE_BTN");
    // The opposite order: the menu press wins, so the reset begins at once with the main menu as
    // its target and the later continue does not cancel it.
    EXPECT_EQ(game()->pPrgCtrl, clGameManager::enPrgCtrl::Reset);
    EXPECT_EQ(game()->pResetTarget, clGameManager::enResetGame::MainMenu);
    EXPECT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAIN_MENU); }));
}

TEST_F(PauseTest, BackOnThePauseScreenGoesBackToTheRoad) {
    // The back key acts like continue: the pause flag clears at once, while the menu needs some
    // frames to go offline.
    screen<clSubPause>()->mOnBackKey();
    EXPECT_FALSE(clGameData::pPaused);
    EXPECT_TRUE(until([&] { return menus()->pCurrentState == clMenuManager::OFFLINE; }));
}

}  // namespace
