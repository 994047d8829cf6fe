// The power-up packs in play: picked on the map, one unit of each leaves the stock as the trip
// starts, and the run shows it against the same seed without it: damage doubled, every weapon
// full, an air strike called in from the weapon panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/bot/bot.h"
#include "app/game_session.h"
#include "app/run_driver.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "progression/category_consumables_defs.h"
#include "progression/mission_system.h"
#include "progression/run_power_ups.h"
#include "progression/shop.h"
#include "run/engine.h"
#include "run/weapon.h"
#include "test_support.h"
#include "ui/menu_manager.h"

namespace {

using P = clRunPowerUps;

struct RunLook {
    int stockBefore = -1, stockAfter = -1;
    bool sawDoubleDamage = false, sawCrate = false;
    int mostShells = 0, mostBullets = 0;
    int airStrikes = 0;  // the "10 Air Strikes" mission's count
    int shellsInStashAfter = -1;
};

// A 50 m bot trip on a fresh profile that owns five of the pack; `use` picks it on the map.
RunLook play(int aPowerUp, bool aUse) {
    test::TempFolder saves;
    app::SessionOptions o;
    o.seed = 3;
    o.saveFolder = saves.path();
    o.assetFolder = SHAMBLE_TEST_ASSETS;
    o.echoLog = false;
    o.captureLog = true;
    o.missions = true;
    app::GameSession session(std::move(o));
    auto idleAtCamp = [] {
        const clMenuManager* menus = clMenuManager::GetInstance();
        return menus && menus->activeSubMenuIndex == clMenuManager::SUB_IDX_MAIN_MENU && menus->IsMenuIdle();
    };
    for (int i = 0; i < 1500 && !idleAtCamp(); ++i) session.step();
    EXPECT_TRUE(idleAtCamp());
    clShop* shop = clGameRefs::pShop.get();
    const int slot = P::cSHOP_SLOTS[static_cast<std::size_t>(aPowerUp)];
    shop->mSetProductStock(0, slot, 5);
    // Two shells in the stash, short of the shotgun's six, so a full gun shows the crate.
    shop->mSetProductStock(0, clCategoryConsumablesDefs::cSHOP_PRODUCT_SHOTGUN_AMMO, 2);
    RunLook look;
    look.stockBefore = shop->mGetProductStock(0, slot);
    if (aUse) P::mToggle(aPowerUp);
    auto bot = std::make_shared<app::Bot>();
    session.runtime().setInputSource([bot](engine::Input& input) { (*bot)(input); });
    app::RunDriver driver(50);
    for (int i = 0; i < 60 * 300 && !driver.ended(); ++i) {
        driver.beforeFrame();
        session.step();
        driver.afterFrame(static_cast<std::uint64_t>(i));
        if (!clGameRefs::pEngine.pScript) continue;
        look.sawDoubleDamage = look.sawDoubleDamage || clEngine::MOD_DoubleDamage;
        look.sawCrate = look.sawCrate || clEngine::MOD_AmmoCrate;
        look.mostShells = std::max(look.mostShells, clWeapon::ammoBuffer.shotgunAmmo);
        look.mostBullets = std::max(look.mostBullets, clWeapon::ammoBuffer.machineGunAmmo);
    }
    EXPECT_TRUE(driver.ended());
    for (int i = 0; i < 30; ++i) session.step();
    look.stockAfter = shop->mGetProductStock(0, slot);
    look.airStrikes = clMissionSystem::missionSlots[43].executedAmount;
    look.shellsInStashAfter = shop->mGetProductStock(0, clCategoryConsumablesDefs::cSHOP_PRODUCT_SHOTGUN_AMMO);
    // One run only: nothing is left armed for the next.
    EXPECT_FALSE(clEngine::MOD_DoubleDamage);
    EXPECT_FALSE(clEngine::MOD_AmmoCrate);
    EXPECT_EQ(clEngine::airStrikesReady, 0);
    return look;
}

TEST(PowerUps, DamageX2DoublesTheRunsDamageForOneUnit) {
    const RunLook without = play(P::cDOUBLE_DAMAGE, false);
    const RunLook with = play(P::cDOUBLE_DAMAGE, true);
    EXPECT_FALSE(without.sawDoubleDamage);
    EXPECT_TRUE(with.sawDoubleDamage);
    EXPECT_EQ(without.stockAfter, without.stockBefore);
    EXPECT_EQ(with.stockAfter, with.stockBefore - 1);
}

TEST(PowerUps, TheAmmoCrateFillsEveryWeaponForThatRunOnly) {
    const RunLook without = play(P::cAMMO_CRATE, false);
    const RunLook with = play(P::cAMMO_CRATE, true);
    EXPECT_FALSE(without.sawCrate);
    EXPECT_TRUE(with.sawCrate);
    // The stash lends 2 shells and 50 rounds; the crate fills the guns to their level's capacity.
    EXPECT_GT(with.mostShells, without.mostShells);
    EXPECT_EQ(with.mostShells, clWeapon::mLevelEntry(clWeapon::cMETA_ID_WEAPON_SHOTGUNGUN, 0).capacity);
    EXPECT_GT(with.mostBullets, without.mostBullets);
    // The crate's rounds stay on the road: the stash never gets more shells than it lent.
    EXPECT_LE(with.shellsInStashAfter, 2);
    EXPECT_EQ(with.stockAfter, with.stockBefore - 1);
    EXPECT_EQ(without.stockAfter, without.stockBefore);
}

TEST(PowerUps, TheAirStrikeIsCalledInFromTheWeaponPanel) {
    const RunLook without = play(P::cAIR_STRIKE, false);
    const RunLook with = play(P::cAIR_STRIKE, true);
    EXPECT_EQ(without.airStrikes, 0);
    EXPECT_EQ(with.airStrikes, 1);
    EXPECT_EQ(with.stockAfter, with.stockBefore - 1);
    EXPECT_EQ(without.stockAfter, without.stockBefore);
}

TEST(PowerUps, APackNotOwnedCannotBePickedAndAPickIsDroppedWithTheStock) {
    test::TempFolder saves;
    app::SessionOptions o;
    o.saveFolder = saves.path();
    o.assetFolder = SHAMBLE_TEST_ASSETS;
    o.echoLog = false;
    o.captureLog = true;
    app::GameSession session(std::move(o));
    for (int i = 0; i < 200; ++i) session.step();
    clShop* shop = clGameRefs::pShop.get();
    ASSERT_NE(shop, nullptr);
    shop->mSetProductStock(0, P::cSHOP_SLOTS[P::cAIR_STRIKE], 0);
    P::mToggle(P::cAIR_STRIKE);
    EXPECT_FALSE(P::mIsChosen(P::cAIR_STRIKE));
    shop->mSetProductStock(0, P::cSHOP_SLOTS[P::cAIR_STRIKE], 1);
    P::mToggle(P::cAIR_STRIKE);
    EXPECT_TRUE(P::mIsChosen(P::cAIR_STRIKE));
    shop->mSetProductStock(0, P::cSHOP_SLOTS[P::cAIR_STRIKE], 0);  // sold meanwhile
    const P::stTaken taken = P::mTakeForRun();
    EXPECT_FALSE(taken.airStrike);
    EXPECT_EQ(shop->mGetProductStock(0, P::cSHOP_SLOTS[P::cAIR_STRIKE]), 0);
    EXPECT_EQ(P::mUsed()[P::cAIR_STRIKE], 0);
}

}  // namespace
