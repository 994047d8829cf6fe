// The game-over screen: it names what caught the runner and shows the trip's loot; its button wakes only once the screen has settled and no finger rests
// on the screen; its first press goes back to the camp, a second does nothing.
#include "screens/sub_game_over.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "engine/node.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "progression/trip_loot.h"
#include "run/engine.h"
#include "run/enemies/slot_table.h"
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
    clEngine::runTally.killedBy = enemies::slotOfTemplate("Enemies/Enemy_D");
    clTripLoot::mClear();
    clTripLoot::mAdd(clCategoryConsumablesDefs::cSHOP_PRODUCT_GOLD, 12);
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
    EXPECT_EQ(screen<clSubGameOver>()->txtLoot->text, "12 gold");
    EXPECT_EQ(screen<clSubGameOver>()->txtCaughtBy->text, "you stepped on a mine");
    EXPECT_TRUE(screen<clSubGameOver>()->txtNewBest->node().activeSelf());
}

TEST(GameOverCaughtBy, EachKillerHasItsLineAndAnythingElseIsTheRoad) {
    struct Case {
        const char* templatePath;  // "" for no slot
        const char* english;
    };
    for (const Case& c : {Case{"Enemies/Enemy_A", "a walker caught you"}, Case{"Enemies/Enemy_K", "a walker caught you"},
                          Case{"Enemies/Enemy_L", "a walker caught you"}, Case{"Enemies/Enemy_E", "a big walker caught you"},
                          Case{"Enemies/Enemy_B", "a barrel knocked you down"}, Case{"Enemies/Enemy_C", "a red barrel blew up"},
                          Case{"Enemies/Enemy_D", "you stepped on a mine"}, Case{"Enemies/Enemy_F", "a rolling spool ran you over"},
                          Case{"Enemies/Enemy_I", "flying debris hit you"}, Case{"Enemies/Enemy_J", "the tank ran you over"},
                          Case{"Enemies/Enemy_M", "the truck got you"}, Case{"Enemies/Enemy_N", "the truck got you"},
                          Case{"Enemies/Enemy_H", "the giant zombie got you"}, Case{"Enemies/Coin", "the road got you"},
                          Case{"", "the road got you"}}) {
        const int slot = *c.templatePath ? enemies::slotOfTemplate(c.templatePath) : -1;
        if (*c.templatePath) {
            ASSERT_GE(slot, 0) << c.templatePath;
        }
        EXPECT_EQ(clSubGameOver::mCaughtByText(slot), c.english) << c.templatePath;
    }
    EXPECT_EQ(clSubGameOver::mCaughtByText(enemies::kSlotCount), "the road got you");
    clGameData::pLocalization.pLanguageIdx = clGameData::cLANGUAGE_IDX_FR;
    EXPECT_EQ(clSubGameOver::mCaughtByText(enemies::slotOfTemplate("Enemies/Enemy_M")), "le camion t'a eu");
    clGameData::pLocalization.pLanguageIdx = clGameData::cLANGUAGE_IDX_EN;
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
