// The robbers: how much of a stock they take, once per robbery (a screen made again robs
// nothing), saved before the player answers; a watched video gives back exactly the stock
// seen on arrival; NO keeps the loss.
#include "screens/sub_robbed.h"

#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "screens/popups/popup_message.h"
#include "screens/trade_fixture.h"

namespace {

using D = clCategoryConsumablesDefs;
using Stats = clProfileManagerDefs::stStats;

class RobbedTest : public testing_screens::TradeFixture {
protected:
    clSubRobbed* rob(int slot, int have) {
        setStock(slot, have);
        clRobbedState::consumableProductToSteal = slot;
        return open<clSubRobbed>(clMenuManager::SUB_IDX_ROBBED);
    }
};

TEST_F(RobbedTest, AmountsTaken) {
    struct Case {
        int have, taken;
    };
    for (const Case& c : {Case{1, 1}, Case{3, 1}, Case{8, 2}, Case{19, 4}, Case{0, 0}, Case{2, 1}, Case{4, 1}, Case{100, 25},
                          Case{-5, 0}}) {
        EXPECT_EQ(clSubRobbed::mAmountToSteal(c.have), c.taken) << c.have;
    }
}

TEST_F(RobbedTest, TheLossIsTakenAndSavedOnArrival) {
    const int robbed = stat(&Stats::robbed);
    const int savesBefore = saves();
    clSubRobbed* screen = rob(D::cSHOP_PRODUCT_FOOD, 8);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_FOOD), 6);
    EXPECT_EQ(screen->amountToSteal, 2);
    EXPECT_EQ(screen->initialPlayerStock, 8);
    EXPECT_EQ(stat(&Stats::robbed), robbed + 1);
    EXPECT_EQ(saves(), savesBefore + 1);
    EXPECT_EQ(screen->txtAmount->text, "-2");
    EXPECT_EQ(screen->srItem->texture, screen->lootIconSprites[4]);  // food
    EXPECT_TRUE(screen->tcBtnYes->node().activeInHierarchy());
}

TEST_F(RobbedTest, AReopenedScreenDoesNotRobAgain) {
    rob(D::cSHOP_PRODUCT_GOLD, 19);
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GOLD), 15);
    open<clSubMenu>(clMenuManager::SUB_IDX_MAIN_MENU);
    const int robbed = stat(&Stats::robbed);
    clSubRobbed* again = open<clSubRobbed>(clMenuManager::SUB_IDX_ROBBED);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GOLD), 15);
    EXPECT_EQ(stat(&Stats::robbed), robbed);
    EXPECT_EQ(again->amountToSteal, 0);
    EXPECT_FALSE(again->tcBtnYes->node().activeInHierarchy()) << "nothing to get back";
}

TEST_F(RobbedTest, NoTargetOrAnEmptyStockTakesAndCountsNothing) {
    for (int slot : {-1, D::cSHOP_PRODUCT_CROWBAR}) {
        const int errors = log().errorCount();
        const int robbed = stat(&Stats::robbed);
        setStock(D::cSHOP_PRODUCT_CROWBAR, 0);
        clRobbedState::consumableProductToSteal = slot;
        clSubRobbed* screen = open<clSubRobbed>(clMenuManager::SUB_IDX_ROBBED);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->amountToSteal, 0) << slot;
        EXPECT_EQ(stock(D::cSHOP_PRODUCT_CROWBAR), 0) << "never below nothing";
        EXPECT_EQ(stat(&Stats::robbed), robbed) << slot;
        EXPECT_EQ(log().errorCount(), errors + (slot == -1 ? 1 : 0)) << slot;
        if (slot == -1) {
            EXPECT_TRUE(log().contains("ERROR: Product to steal consumable id is -1"));
        }
        EXPECT_EQ(screen->txtMessage->text, "robbers! but they found\nnothing worth taking");
        open<clSubMenu>(clMenuManager::SUB_IDX_MAIN_MENU);
    }
}

TEST_F(RobbedTest, AWatchedVideoGivesBackTheStockSeenOnArrival) {
    clSubRobbed* screen = rob(D::cSHOP_PRODUCT_CLOTHES, 19);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_CLOTHES), 15);
    const int robbed = stat(&Stats::robbed);
    setStock(D::cSHOP_PRODUCT_CLOTHES, 3);  // changed meanwhile
    press("NTF_BTN_DECISION_YES");
    EXPECT_FALSE(screen->tcBtnYes->isInputEnabled);
    auto* wait = dynamic_cast<clPopupNoButtons*>(clPopupManager::GetInstance()->mTopPopup());
    ASSERT_NE(wait, nullptr);
    step();
    EXPECT_EQ(wait->message->text, "PLEASE WAIT...");
    watchVideo();
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_CLOTHES), 19);
    EXPECT_EQ(stat(&Stats::robbed), robbed - 1);
    EXPECT_EQ(clMenuManager::GetInstance()->requestedMenuIndexBuffer, clMenuManager::SUB_IDX_MAIN_MENU);
    press("NTF_VIDEO_REWARD_COMPLETE");  // once only
    steps(2);
    EXPECT_EQ(stat(&Stats::robbed), robbed - 1);
}

TEST_F(RobbedTest, NoKeepsTheLossAndAnUnaskedRewardGivesNothing) {
    clSubRobbed* screen = rob(D::cSHOP_PRODUCT_PARTS, 3);
    ASSERT_NE(screen, nullptr);
    press("NTF_VIDEO_REWARD_COMPLETE");
    steps(2);
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_PARTS), 2);
    press("NTF_BTN_DECISION_NO");
    EXPECT_FALSE(screen->tcBtnYes->isInputEnabled);
    EXPECT_FALSE(screen->tcBtnNo->isInputEnabled);
    for (int f = 0; f < 120 && !idleOn(clMenuManager::SUB_IDX_MAIN_MENU); ++f) step();
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_PARTS), 2);
}

}  // namespace
