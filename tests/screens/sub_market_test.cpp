// The market: its price table, refills (exactly the price leaves 0 gold; a full weapon is
// never charged; a level from a damaged file is held to the tables), sales (every unit at
// its value, the sum past the stock cap), and the refused cases with their popups.
#include "screens/sub_market.h"

#include <gtest/gtest.h>

#include "flow/game_statics.h"
#include "engine/node.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "run/weapon.h"
#include "screens/trade_fixture.h"

namespace {

using D = clCategoryConsumablesDefs;
using Stats = clProfileManagerDefs::stStats;

class MarketTest : public testing_screens::TradeFixture {
protected:
    // ASSERT macros return without a value and so can't be used in a function that returns a
    // pointer. The failure is recorded here, and callers that use the result stop on null
    // themselves.
    clSubMarket* openMarket() {
        clSubMarket* market = open<clSubMarket>(clMenuManager::SUB_IDX_MARKET);
        EXPECT_NE(market, nullptr);
        return market;
    }
    // The arguments follow the weapon indexes used by the tables: 0 machine gun, 1 shotgun, 2
    // pistol, 3 grenade. Levels are passed on as given, so a test can store one outside 0..4.
    void setLevels(int machineGun, int shotgun, int pistol, int grenade) {
        clProfileManagerDefs::stWeaponLevel levels;
        levels.machineGunLevel = machineGun;
        levels.shotGunLevel = shotgun;
        levels.pistolLevel = pistol;
        levels.grenadeLevel = grenade;
        profile()->mSetWeaponLevels(levels);
    }
    // The program ends and starts again on the same save folder.
    void restart() {
        // The old session must be gone before the statics are reset and the new one is built.
        // Assigning the new session directly would construct it while the old one was still alive
        // on the same save folder.
        session_.reset();
        network_ = nullptr;
        resetGameStatics();
        session_ = std::make_unique<app::GameSession>(test::sessionOptions(save_.path()));
        // The frame limit turns a start that never reaches the main menu into a failed assertion
        // instead of an endless loop.
        for (int f = 0; f < 1500 && !idleOn(clMenuManager::SUB_IDX_MAIN_MENU); ++f) step();
        ASSERT_TRUE(idleOn(clMenuManager::SUB_IDX_MAIN_MENU));
    }
};

TEST_F(MarketTest, PriceTableByWeaponAndLevel) {
    struct Case {
        int weapon, level, slot, price, capacity;
    };
    // Capacities are read from the weapon table, so changing them there does not break this test;
    // slots and prices are spelled out and do have to match.
    auto capacity = [](int weapon, int level) { return clWeapon::mLevelEntry(weapon, level).capacity; };
    const Case cases[] = {
        {0, 0, D::cSHOP_PRODUCT_MACHINEGUN_AMMO, 15, capacity(0, 0)},
        {1, 2, D::cSHOP_PRODUCT_SHOTGUN_AMMO, 8, capacity(1, 2)},
        {2, 4, D::cSHOP_PRODUCT_PISTOL_AMMO, 3, capacity(2, 4)},
        {3, 1, D::cSHOP_PRODUCT_GRENADES_AMMO, 20, capacity(3, 1)},
        // Levels from a damaged file: held to 0..4.
        {0, 9, D::cSHOP_PRODUCT_MACHINEGUN_AMMO, 15, capacity(0, 4)},
        {2, -3, D::cSHOP_PRODUCT_PISTOL_AMMO, 3, capacity(2, 0)},
    };
    for (const Case& c : cases) {
        const clSubMarket::stRefill r = clSubMarket::mRefillOf(c.weapon, c.level);
        EXPECT_EQ(r.slot, c.slot) << c.weapon << "/" << c.level;
        EXPECT_EQ(r.price, c.price) << c.weapon << "/" << c.level;
        EXPECT_EQ(r.capacity, c.capacity) << c.weapon << "/" << c.level;
        // Both sides of the capacity check come from the same table, so two zeros would compare
        // equal; this catches an empty entry.
        EXPECT_GT(r.capacity, 0);
    }
    // An unknown weapon is not held to the nearest one as a level is: it gives slot -1, meaning
    // there is nothing to refill.
    EXPECT_EQ(clSubMarket::mRefillOf(7, 0).slot, -1);
}

TEST_F(MarketTest, SaleValues) {
    EXPECT_EQ(clSubMarket::mSaleValue(D::cSHOP_PRODUCT_CLOTHES), 2);
    EXPECT_EQ(clSubMarket::mSaleValue(D::cSHOP_PRODUCT_TOOLS), 30);
    EXPECT_EQ(clSubMarket::mSaleValue(D::cSHOP_PRODUCT_FOOD), 15);
    // Zero means the market does not buy the slot, and numbers outside the products, such as -1
    // and 99, get the same answer.
    for (int slot : {D::cSHOP_PRODUCT_GOLD, D::cSHOP_PRODUCT_PARTS, D::cSHOP_PRODUCT_CROWBAR, 6, -1, 99}) {
        EXPECT_EQ(clSubMarket::mSaleValue(slot), 0) << slot;
    }
}

TEST_F(MarketTest, ReloadWithExactlyThePriceRefillsAndLeavesNoGold) {
    setLevels(0, 0, 1, 0);
    // A pistol refill costs 3, so this is the lowest amount that must still be accepted, and 3 - 3
    // leaves 0.
    setStock(D::cSHOP_PRODUCT_GOLD, 3);
    setStock(D::cSHOP_PRODUCT_PISTOL_AMMO, 2);
    clSubMarket* market = openMarket();
    ASSERT_NE(market, nullptr);
    press("NTF_BTN_TAB_BUY");
    EXPECT_EQ(market->activeTab, clSubMarket::cTAB_BUY);
    EXPECT_TRUE(market->tcBtnReloadPistol->activeSelf());
    const int savesBefore = saves();
    press("NTF_BTN_RELOAD_PISTOL");
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GOLD), 0);
    // The stock is raised to the capacity, not by it: the 2 rounds already there are not added on
    // top.
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_PISTOL_AMMO), clWeapon::mLevelEntry(2, 1).capacity);
    EXPECT_EQ(saves(), savesBefore + 1);
    EXPECT_FALSE(market->tcBtnReloadPistol->activeSelf()) << "full now: the button goes";
    // The marks are indexed by weapon, and 2 is the pistol.
    EXPECT_TRUE(market->fullMarks[2]->activeSelf());
    EXPECT_EQ(market->txtBtnReloadPistol->text, "no stock");
    EXPECT_EQ(market->txtPlayerGold->text, "0");
}

TEST_F(MarketTest, AFullWeaponIsNeverChargedAndNotEnoughGoldChangesNothing) {
    setLevels(0, 0, 0, 0);
    const int full = clWeapon::mLevelEntry(0, 0).capacity;
    setStock(D::cSHOP_PRODUCT_GOLD, 100);
    setStock(D::cSHOP_PRODUCT_MACHINEGUN_AMMO, full);
    setStock(D::cSHOP_PRODUCT_GRENADES_AMMO, 0);
    openMarket();
    const int popupsBefore = popups()->mOpenCount();
    // With a full weapon the press is ignored silently: no gold taken and no popup, unlike the
    // refusal for lack of gold below.
    press("NTF_BTN_RELOAD_MACHINEGUN");
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GOLD), 100);
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_MACHINEGUN_AMMO), full);
    EXPECT_EQ(popups()->mOpenCount(), popupsBefore);

    // One short of the grenade price of 20.
    setStock(D::cSHOP_PRODUCT_GOLD, 19);
    const int savesBefore = saves();
    press("NTF_BTN_RELOAD_GRENADE");
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GOLD), 19);
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GRENADES_AMMO), 0);
    // A refused refill must not write the profile either.
    EXPECT_EQ(saves(), savesBefore);
    EXPECT_EQ(popups()->mOpenCount(), popupsBefore + 1) << "not enough gold !";
}

TEST_F(MarketTest, ReloadTakesTheCapacityOfALevelHeldToTheTables) {
    // Level 7 is held to 4, so the refill uses the capacity of level 4 and costs the usual 20: 50
    // - 20 leaves 30.
    setLevels(0, 0, 0, 7);  // a grenade level past the tables
    setStock(D::cSHOP_PRODUCT_GOLD, 50);
    setStock(D::cSHOP_PRODUCT_GRENADES_AMMO, 0);
    openMarket();
    press("NTF_BTN_RELOAD_GRENADE");
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GRENADES_AMMO), clWeapon::mLevelEntry(3, 4).capacity);
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GOLD), 30);
}

TEST_F(MarketTest, SellingTakesTheWholeStockAtItsValue) {
    struct Case {
        const char* button;
        int slot, have, gold;
    };
    // The expected gold is units times sale value: 7 x 15 = 105 for food, 51 x 2 = 102 for clothes
    // and 60 x 30 = 1800 for tools.
    for (const Case& c : {Case{"NTF_BTN_SELL_FOOD", D::cSHOP_PRODUCT_FOOD, 7, 105},
                          Case{"NTF_BTN_SELL_CLOTHES", D::cSHOP_PRODUCT_CLOTHES, 51, 102},
                          // Past the stock cap: the sum is added whole.
                          Case{"NTF_BTN_SELL_TOOLS", D::cSHOP_PRODUCT_TOOLS, 60, 1800}}) {
        // Gold goes back to zero for each row, so the amount read afterwards is that sale alone.
        setStock(D::cSHOP_PRODUCT_GOLD, 0);
        setStock(c.slot, c.have);
        clSubMarket* market = openMarket();
        ASSERT_NE(market, nullptr);
        press("NTF_BTN_TAB_SELL");
        press(c.button);
        EXPECT_EQ(stock(D::cSHOP_PRODUCT_GOLD), c.gold) << c.button;
        EXPECT_EQ(stock(c.slot), 0) << c.button;
        EXPECT_EQ(market->txtPlayerGold->text, std::to_string(c.gold));
        // Leaving the market makes the next row open it anew with the stock set for that row.
        open<clSubMenu>(clMenuManager::SUB_IDX_MAIN_MENU);
    }
    // The gold past the cap is the player's for good: a restart finds it as it was saved.
    restart();
    // This is the sum of the last row, the tools, since every row started from zero.
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GOLD), 1800);
    EXPECT_EQ(log().countContaining("out of range"), 0);
}

TEST_F(MarketTest, NothingToSellSaysSoAndAnUnsupportedSlotChangesNothing) {
    setStock(D::cSHOP_PRODUCT_GOLD, 10);
    setStock(D::cSHOP_PRODUCT_FOOD, 0);
    setStock(D::cSHOP_PRODUCT_PARTS, 4);
    clSubMarket* market = openMarket();
    ASSERT_NE(market, nullptr);
    const int popupsBefore = popups()->mOpenCount();
    press("NTF_BTN_SELL_FOOD");
    EXPECT_EQ(popups()->mOpenCount(), popupsBefore + 1) << "you have none to sell !";
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GOLD), 10);

    const int errors = log().errorCount();
    // Called directly rather than through a button, to reach the branch for a product the market
    // does not buy. Parts are in stock, so the refusal comes from the slot and not from an empty
    // stock.
    market->TrySellProductID(D::cSHOP_PRODUCT_PARTS);
    EXPECT_EQ(log().errorCount(), errors + 1);
    // The 12 in the message is the value of the parts slot, so renumbering the products changes
    // this text.
    EXPECT_TRUE(log().contains("ERROR: Trying to market sell an unsupported product id: 12"));
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_PARTS), 4) << "kept, not emptied for nothing";
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GOLD), 10);
}

TEST_F(MarketTest, TabsAndTheWayBack) {
    clSubMarket* market = openMarket();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->activeTab, clSubMarket::cTAB_MAIN);
    // The gold display is hidden on the main tab and shown once a trading tab is open.
    EXPECT_FALSE(market->goldPivot->activeSelf());
    EXPECT_EQ(market->txtBackButton->text, "leave");
    press("NTF_BTN_TAB_SELL");
    EXPECT_TRUE(market->tabs[clSubMarket::cTAB_SELL]->activeSelf());
    EXPECT_FALSE(market->tabs[clSubMarket::cTAB_MAIN]->activeSelf());
    EXPECT_TRUE(market->goldPivot->activeSelf());
    EXPECT_EQ(market->txtBackButton->text, "done");
    press("NTF_BTN_BACK");
    EXPECT_EQ(market->activeTab, clSubMarket::cTAB_MAIN);
    // The first back only closes the tab. The last requested menu is still the market, which shows
    // that no screen change was asked for; the second back, from the main tab, requests the map.
    EXPECT_EQ(clMenuManager::GetInstance()->pLastRequestedIndex, clMenuManager::SUB_IDX_MARKET);
    press("NTF_BTN_BACK");
    EXPECT_EQ(clMenuManager::GetInstance()->pLastRequestedIndex, clMenuManager::SUB_IDX_MAP);
    press("NTF_BTN_BACK");  // leaving already: a second press asks for nothing more
    EXPECT_EQ(clMenuManager::GetInstance()->requestedMenuIndexBuffer, clMenuManager::SUB_IDX_MAP);
}

}  // namespace
