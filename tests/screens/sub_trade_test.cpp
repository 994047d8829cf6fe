// The trader: the deal drawn on arrival and shown, made once however often YES is pressed,
// refused when the stock is no longer there; the video gift given once, only for this
// screen's own request, and never counted as a deal.
#include "screens/sub_trade.h"

#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "progression/mission_paths.h"
#include "progression/mission_system.h"
#include "screens/trade_fixture.h"

namespace {

using D = clCategoryConsumablesDefs;
using Stats = clProfileManagerDefs::stStats;
using Video = engine::backends::headless::ScriptedAds::VideoEnd;

// The trader draws his deal from the player's stock on arrival, so each test sets the stocks
// before it calls openTrade(). Changes made afterwards test what happens when the drawn deal no
// longer fits.
class TradeTest : public testing_screens::TradeFixture {
protected:
    void nothingToTrade() {
        // With these four stocks empty the trader finds no deal and offers the video gift instead.
        // The gift tests depend on that, so goods he newly accepts from the player would have to
        // be emptied here too.
        for (int slot : {D::cSHOP_PRODUCT_GOLD, D::cSHOP_PRODUCT_CLOTHES, D::cSHOP_PRODUCT_FOOD, D::cSHOP_PRODUCT_TOOLS}) {
            setStock(slot, 0);
        }
    }
    clSubTrade* openTrade() { return open<clSubTrade>(clMenuManager::SUB_IDX_TRADE); }
};

TEST_F(TradeTest, VideoDealAmounts) {
    EXPECT_EQ(clSubTrade::mVideoDealAmount(D::cSHOP_PRODUCT_GOLD), 100);
    EXPECT_EQ(clSubTrade::mVideoDealAmount(D::cSHOP_PRODUCT_CROWBAR), 1);
    EXPECT_EQ(clSubTrade::mVideoDealAmount(D::cSHOP_PRODUCT_PARTS), 1);
    EXPECT_EQ(clSubTrade::mVideoDealAmount(D::cSHOP_PRODUCT_CLOTHES), 51);
    EXPECT_EQ(clSubTrade::mVideoDealAmount(D::cSHOP_PRODUCT_TOOLS), 4);
    EXPECT_EQ(clSubTrade::mVideoDealAmount(D::cSHOP_PRODUCT_FOOD), 7);
    // A slot with no gift defined gives 0 and not some default amount.
    EXPECT_EQ(clSubTrade::mVideoDealAmount(6), 0);
}

TEST_F(TradeTest, ADealShowsWhatGoesAndComes) {
    setStock(D::cSHOP_PRODUCT_GOLD, 150);
    setStock(D::cSHOP_PRODUCT_PARTS, 2);
    clSubTrade* trade = openTrade();
    ASSERT_NE(trade, nullptr);
    // Two pairs of pivots steer the screen: deal or video deal, and before or after the answer.
    // One of each pair is on at a time, so both halves are checked.
    EXPECT_TRUE(trade->gotDeal);
    EXPECT_TRUE(trade->dealPivot->activeSelf());
    EXPECT_FALSE(trade->videoDealPivot->activeSelf());
    EXPECT_TRUE(trade->beforeDealPivot->activeSelf());
    EXPECT_FALSE(trade->afterDealPivot->activeSelf());
    EXPECT_EQ(trade->txtMessage->text, "let's make a deal");
    EXPECT_EQ(trade->txtPlayerAmount->text, "100");
    EXPECT_EQ(trade->txtTraderAmount->text, "1");
    // The stock lines show what the player has now, 150 gold and 2 parts, and not what would be
    // left after giving 100 for 1.
    EXPECT_EQ(trade->txtPlayerStockNow->text, "you have 150");
    EXPECT_EQ(trade->txtPlayerStockDeal->text, "you have 2");
    EXPECT_EQ(trade->srTraderItem->texture, trade->lootIconSprites[2]);  // parts
}

TEST_F(TradeTest, ADoubleYesMakesTheDealOnce) {
    setStock(D::cSHOP_PRODUCT_GOLD, 150);
    setStock(D::cSHOP_PRODUCT_PARTS, 0);
    clSubTrade* trade = openTrade();
    ASSERT_NE(trade, nullptr);
    const int deals = stat(&Stats::dealsMade);
    const int savesBefore = saves();
    // Two presses come with no frame between them and a third follows three frames later, so the
    // guard must act within the press itself and must last. One deal leaves 150 - 100 = 50 gold
    // and 0 + 1 part.
    press("NTF_BTN_DECISION_YES");
    press("NTF_BTN_DECISION_YES");
    steps(3);
    press("NTF_BTN_DECISION_YES");
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GOLD), 50);
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_PARTS), 1);
    EXPECT_EQ(stat(&Stats::dealsMade), deals + 1);
    // Payment, goods and statistic go into a single save.
    EXPECT_EQ(saves(), savesBefore + 1);
    EXPECT_TRUE(trade->afterDealPivot->activeSelf());
    EXPECT_FALSE(trade->beforeDealPivot->activeSelf());
    EXPECT_FALSE(trade->tcBtnYes->node().activeInHierarchy());
    EXPECT_EQ(popups()->mOpenCount(), 1) << "one loot popup";
}

TEST_F(TradeTest, ADealWhoseStockWentIsRefused) {
    setStock(D::cSHOP_PRODUCT_GOLD, 0);
    setStock(D::cSHOP_PRODUCT_FOOD, 4);
    clSubTrade* trade = openTrade();
    ASSERT_NE(trade, nullptr);
    // Gold is empty, so the deal has to fall on the food. The test stops here if it does not,
    // because the figures below would mean nothing.
    ASSERT_EQ(trade->deal.playerProductID, D::cSHOP_PRODUCT_FOOD);
    EXPECT_EQ(trade->deal.traderAmount, 40);
    // The deal was drawn against four of the food. YES must look at the stock again when pressed,
    // since the amounts fixed on arrival can no longer be paid.
    setStock(D::cSHOP_PRODUCT_FOOD, 1);  // eaten meanwhile
    press("NTF_BTN_DECISION_YES");
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_FOOD), 1);
    // A refusal is whole: the player neither pays the one left nor receives any gold.
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GOLD), 0);
    EXPECT_FALSE(trade->pDealDone);
}

TEST_F(TradeTest, WithNothingToTradeAWatchedVideoGivesTheGiftOnceAndCountsNoDeal) {
    nothingToTrade();
    clSubTrade* trade = openTrade();
    ASSERT_NE(trade, nullptr);
    EXPECT_FALSE(trade->gotDeal);
    EXPECT_TRUE(trade->videoDealPivot->activeSelf());
    // The gift is read from the drawn deal and not fixed here, so the test holds for whichever
    // product the trader picks. The amount must then match the table for that slot.
    const int slot = trade->deal.traderProductID;
    const int amount = trade->deal.traderAmount;
    EXPECT_EQ(amount, clSubTrade::mVideoDealAmount(slot));
    EXPECT_EQ(trade->txtTraderAmount->text, std::to_string(amount));
    const int before = stock(slot);
    const int deals = stat(&Stats::dealsMade);
    press("NTF_BTN_DECISION_YES");
    // The id of the waiting note also shows that a request is open: above 0 while the screen
    // waits, and 0 again once the answer has come.
    EXPECT_GT(trade->videoRewardWaitPopup_ID, 0);
    EXPECT_FALSE(trade->tcBtnYes->isInputEnabled);
    press("NTF_BTN_DECISION_YES");  // a second press while waiting asks for nothing more
    watchVideo();
    EXPECT_EQ(trade->videoRewardWaitPopup_ID, 0);
    EXPECT_EQ(popups()->GetPopupInstanceByID(1), nullptr) << "the waiting note closed";
    EXPECT_EQ(stock(slot), before + amount);
    // The gift costs the player nothing, so the count of deals made must stay as it was.
    EXPECT_EQ(stat(&Stats::dealsMade), deals);
    EXPECT_TRUE(trade->afterDealPivot->activeSelf());
    // The same answer again, and another screen's: nothing more.
    press("NTF_VIDEO_REWARD_COMPLETE");
    steps(2);
    EXPECT_EQ(stock(slot), before + amount);
}

TEST_F(TradeTest, TheVideoGiftCountsForTheGiftMissionsOnce) {
    // The mission system is switched on before the gift so that the gift can advance the missions.
    clMissionSystem::SetMissionSystemActive(true);
    constexpr int kFiveGifts = 46, kTwentyGifts = 47;
    // Both amounts are read before the gift and compared by difference, so progress already stored
    // does not matter.
    const int five = clMissionSystem::missionSlots[kFiveGifts].executedAmount;
    const int twenty = clMissionSystem::missionSlots[kTwentyGifts].executedAmount;
    nothingToTrade();
    clSubTrade* trade = openTrade();
    ASSERT_NE(trade, nullptr);
    press("NTF_BTN_DECISION_YES");
    watchVideo();
    ASSERT_TRUE(trade->pDealDone);
    // One gift advances both rows, because the smaller mission and the larger one count the same
    // event.
    EXPECT_EQ(clMissionSystem::missionSlots[kFiveGifts].executedAmount, five + 1);
    EXPECT_EQ(clMissionSystem::missionSlots[kTwentyGifts].executedAmount, twenty + 1);
    press("NTF_VIDEO_REWARD_COMPLETE");  // a late second answer gives no second gift
    steps(2);
    EXPECT_EQ(clMissionSystem::missionSlots[kFiveGifts].executedAmount, five + 1);
}

// Each visit to the trader gives one video gift; twenty visits complete both gift missions,
// the five-gift one at the fifth and not before.
TEST_F(TradeTest, TwentyVideoGiftsCompleteTheGiftMissions) {
    clMissionSystem::SetMissionSystemActive(true);
    constexpr int kFiveGifts = 46, kTwentyGifts = 47;
    auto done = [](int row) { return clMissionSystem::missionSlots[static_cast<std::size_t>(row)].missionDone == 1; };
    for (int gift = 1; gift <= 20; ++gift) {
        SCOPED_TRACE(gift);
        // The check comes before this round's gift, so at round n there have been n - 1 gifts.
        // Round 5 follows four and the mission is still open; round 6 follows five and it is done,
        // hence gift > 5.
        EXPECT_EQ(done(kFiveGifts), gift > 5);
        EXPECT_FALSE(done(kTwentyGifts));
        // The stocks are emptied in every round because an earlier gift may have filled one of
        // them, and the trader would then offer a deal instead of a video.
        nothingToTrade();
        clSubTrade* trade = openTrade();
        ASSERT_NE(trade, nullptr);
        press("NTF_BTN_DECISION_YES");
        watchVideo();
        ASSERT_TRUE(trade->pDealDone);
        // Leaving for the camp ends the visit. The next openTrade() then gets a new screen that
        // has not yet given its gift.
        ASSERT_NE(open<clSubMenu>(clMenuManager::SUB_IDX_MAIN_MENU), nullptr);
    }
    // The twentieth gift is given in the last round, after that round's check, so completion can
    // only be seen here.
    for (int row : testing_missions::rowsOfThisTest()) EXPECT_TRUE(done(row)) << row;
}

TEST_F(TradeTest, AVideoRewardNobodyAskedForGivesNothing) {
    nothingToTrade();
    clSubTrade* trade = openTrade();
    ASSERT_NE(trade, nullptr);
    const int slot = trade->deal.traderProductID;
    const int before = stock(slot);
    // YES was never pressed, so this screen has no request open and the reward cannot be its own.
    press("NTF_VIDEO_REWARD_COMPLETE");
    steps(2);
    EXPECT_EQ(stock(slot), before);
    EXPECT_FALSE(trade->pDealDone);
}

TEST_F(TradeTest, AVideoClosedEarlyOrFailingGivesNothingAndLeavesYesOff) {
    // The first pass closes the video before its end and the second makes the loading itself fail.
    // The screen must treat both alike: no gift and no waiting note left behind.
    for (bool fails : {false, true}) {
        nothingToTrade();
        clSubTrade* trade = openTrade();
        ASSERT_NE(trade, nullptr);
        const int slot = trade->deal.traderProductID;
        const int before = stock(slot);
        if (fails) {
            // The network is scripted before YES is pressed, because the press is what starts the
            // request.
            network_->scriptLoads(engine::backends::AdType::RewardedVideo, {engine::backends::headless::ScriptedAds::Load::Fail});
        } else {
            network_->scriptVideos({Video::CloseEarly});
        }
        press("NTF_BTN_DECISION_YES");
        watchVideo();
        EXPECT_EQ(stock(slot), before) << fails;
        EXPECT_EQ(trade->videoRewardWaitPopup_ID, 0) << fails;
        EXPECT_EQ(popups()->mOpenCount(), 0) << fails;
        // YES stays off after a failure, so this visit offers no second try, and NO has to keep
        // working as the way out.
        EXPECT_FALSE(trade->tcBtnYes->isInputEnabled) << fails;
        press("NTF_BTN_DECISION_NO");
        EXPECT_EQ(clMenuManager::GetInstance()->requestedMenuIndexBuffer, clMenuManager::SUB_IDX_MAIN_MENU);
        // The camp must be idle before the next pass opens the trader again.
        for (int f = 0; f < 120 && !idleOn(clMenuManager::SUB_IDX_MAIN_MENU); ++f) step();
    }
}

TEST_F(TradeTest, LeavingWhileTheVideoLoadsClosesTheNoteAndALateRewardIsNotGiven) {
    nothingToTrade();
    clSubTrade* trade = openTrade();
    ASSERT_NE(trade, nullptr);
    const int slot = trade->deal.traderProductID;
    const int before = stock(slot);
    press("NTF_BTN_DECISION_YES");
    // A single frame is enough to put up the waiting note while the video has not yet been played.
    step();
    EXPECT_EQ(popups()->mOpenCount(), 1);
    press("NTF_BTN_DECISION_NO");
    for (int f = 0; f < 120 && !idleOn(clMenuManager::SUB_IDX_MAIN_MENU); ++f) step();
    // The screen takes its own note down when it is left, otherwise the note would stay open over
    // the camp.
    EXPECT_EQ(popups()->mOpenCount(), 0);
    // The video now runs to its end with the trader gone. Its reward finds no screen waiting for
    // it, so the stock must not move.
    watchVideo();
    EXPECT_EQ(stock(slot), before);
}

}  // namespace
