// The game-over screen: its button wakes only once the screen has settled and no finger rests
// on the screen; its first press goes back to the camp, a second does nothing.
#include "screens/sub_game_over.h"

#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/world_text.h"
#include "run/engine.h"
#include "ui/menu_position_component.h"
#include "screens/game_fixture.h"

namespace {

class GameOverTest : public test::GameTest {
protected:
    clMenuTouchComponent* button() { return screen<clSubGameOver>()->buttonsToActivateArray.front().get(); }
};

TEST_F(GameOverTest, TheButtonWaitsForTheFingerThatEndedTheRunToLift) {
    profile()->mSetScore(37);
    clEngine::runTally.kills = 5;
    // The finger is down before the screen comes, as the touch that ended the run would be.
    pressAt({270.0f, 200.0f});
    menus()->RequestMenuIndex(clMenuManager::SUB_IDX_GAME_OVER);
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_GAME_OVER); }));
    steps(120);  // settled long ago
    EXPECT_FALSE(button()->isInputEnabled);
    EXPECT_FALSE(screen<clSubGameOver>()->hasEnabledButton);
    lift();
    steps(2);
    EXPECT_TRUE(button()->isInputEnabled);
    // The lifting finger pressed nothing.
    EXPECT_EQ(menus()->activeSubMenuIndex, clMenuManager::SUB_IDX_GAME_OVER);
    EXPECT_FALSE(menus()->requestedClearMenus);
    EXPECT_EQ(screen<clSubGameOver>()->txtDistance->text, "37 m");
    EXPECT_EQ(screen<clSubGameOver>()->txtKills->text, "5");
    EXPECT_EQ(screen<clSubGameOver>()->txtBest->text, "37 m");
    EXPECT_TRUE(screen<clSubGameOver>()->txtNewBest->node().activeSelf());
}

TEST_F(GameOverTest, NotBeforeTheScreenHasSettled) {
    menus()->RequestMenuIndex(clMenuManager::SUB_IDX_GAME_OVER);
    ASSERT_TRUE(until([&] { return menus()->activeSubMenuIndex == clMenuManager::SUB_IDX_GAME_OVER; }));
    EXPECT_FALSE(button()->isInputEnabled);
    ASSERT_TRUE(until([&] { return button()->isInputEnabled; }, 200));
}

TEST_F(GameOverTest, TheFirstPressGoesToTheCampWithNoRunLeft) {
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_GAME_OVER));
    ASSERT_TRUE(clGameRefs::pEngine.mIsEmpty());
    const int errors = log().errorCount();
    button()->mTap();
    button()->mTap();
    EXPECT_EQ(game()->pPrgCtrl, clGameManager::enPrgCtrl::Reset);
    EXPECT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAIN_MENU); }));
    EXPECT_EQ(log().errorCount(), errors);
    EXPECT_EQ(menus()->pShownCounts[clMenuManager::SUB_IDX_MAIN_MENU], 2);
}

}  // namespace
