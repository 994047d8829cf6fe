// Loot crates and ammunition boxes: touched while running, opening or dying; the box's kind
// and amounts; nothing else touches them.
#include "core/generic_holder.h"
#include "core/notification_center.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "progression/category_consumables_defs.h"
#include "progression/loot_manager.h"
#include "progression/shop.h"
#include "run/combat_fixture.h"
#include "run/enemies/coin.h"
#include "run/enemies/power_up.h"
#include "run/weapon.h"

namespace {

using Src = clEnemyFactory;
using State = clJumper::ePlayerState;

// Touches are sent by calling NotifyTakeDamage directly, so no test has to wait for the runner to
// reach a crate or box.
class Pickups : public testing_run::CombatFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, because it builds the run that runner() is taken
        // from.
        CombatFixture::SetUp();
        // A new inventory for each test keeps loot won in one from counting in the next.
        clGameRefs::pShop = std::make_unique<clShop>();
        // The gun is stopped so that its shots do not mix with the damage the tests send.
        runner()->weapon.get()->StopFiring();
    }
    // This does not use place(), which starts its object with a fixed 0, because the box takes its
    // kind from the parameter. The result is null when no power-up could be had, so callers assert
    // it first.
    clPowerUp* box(int param) {
        auto* b = dynamic_cast<clPowerUp*>(factory()->GetEnemy(dispenser()->SpawnEnemy(Src::cPOWERUP)));
        if (b) b->StartEnemy(ahead(30), param);
        return b;
    }
    clCoin* crate() { return dynamic_cast<clCoin*>(place(Src::cCOIN, ahead(30, 2.0f))); }
};

TEST_F(Pickups, ACrateStopsTheRunnerAndItsLootGoesIntoTheInventory) {
    clCoin* c = crate();
    ASSERT_TRUE(c);
    ASSERT_GE(c->activeMeshObjectIndex, 0);
    // The damage is 0, so it is the source, the player, that makes this a touch.
    c->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);
    EXPECT_EQ(runner()->currentState, State::OPEN_OBJECT);
    EXPECT_EQ(runner()->openObjectEnemyID, c->id);
    EXPECT_EQ(runner()->lookTransform, c->jumperLookPoint);
    EXPECT_EQ(c->currentState, clCoin::STATE_DEAD);
    EXPECT_EQ(clEngine::runTally.crates, 1);
    // The crate panel takes over: pumped open with a crowbar, its loot lands in the stock.
    clLootManager* loot = run()->lootManager.get();
    ASSERT_NE(loot, nullptr);
    constexpr int kCrowbar = clCategoryConsumablesDefs::cSHOP_PRODUCT_CROWBAR;
    // With exactly one crowbar, spending it shows as 0. This comes before the snapshot below,
    // which therefore counts it.
    clGameRefs::pShop->mSetProductStock(0, kCrowbar, 1);
    int before[16];
    // The loot's slot is known only after the crate opens, so all 16 stocks are noted beforehand.
    for (int slot = 0; slot < 16; ++slot) before[slot] = clGameRefs::pShop->mGetProductStock(0, slot);
    frames(3);
    EXPECT_EQ(loot->currentState, clLootManager::cSTATE_ACTIVE);
    clNotificationCenter::PostNotification(nullptr, "NTF_LOOT_CROWBAR");
    frames(2);
    // The slot is asserted to be 10 to 15, gold to food in the catalogue, before it is used as an
    // index into before.
    const int slot = loot->lastLoot.shopSlot;
    ASSERT_GE(slot, 10);
    ASSERT_LE(slot, 15);
    EXPECT_GT(loot->lastLoot.amount, 0);
    // The crowbar is spent and the crate's loot is in the stock.
    EXPECT_EQ(clGameRefs::pShop->mGetProductStock(0, slot),
              before[slot] + loot->lastLoot.amount - (slot == kCrowbar ? 1 : 0));
    // When the loot is itself crowbars the slot does not end at 0: with 2 won it is 1 - 1 + 2 = 2,
    // which the check above already covers.
    if (slot != kCrowbar) {
        EXPECT_EQ(clGameRefs::pShop->mGetProductStock(0, kCrowbar), 0);
    }
    frames(600);
    EXPECT_EQ(runner()->currentState, State::RUN);
}

TEST_F(Pickups, TouchesWhileOpeningOrDyingAreUsedUpForNothing) {
    struct Case {
        const char* name;
        bool opening, dying;
    };
    for (const Case& c : {Case{"opening another crate", true, false}, Case{"dying", false, true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one run, and the first leaves the runner opening a crate, so his state
        // is put back before each.
        runner()->willDie = false;
        runner()->isOpeningObject = false;
        runner()->RequestState(State::RUN);
        if (c.opening) {
            clCoin* first = crate();
            ASSERT_TRUE(first);
            first->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);
        }
        if (c.dying) runner()->willDie = true;
        // These are read after the case is set up. In the opening case the id is the first
        // crate's, and the second crate must not replace it.
        const int opened = runner()->openObjectEnemyID;
        const int crates = clEngine::runTally.crates;
        clCoin* second = crate();
        ASSERT_TRUE(second);
        second->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);
        EXPECT_TRUE(second->willDie);  // used up, collider off
        EXPECT_EQ(runner()->openObjectEnemyID, opened);
        EXPECT_EQ(clEngine::runTally.crates, crates);
        clWeapon::ammoBuffer = {};
        clPowerUp* b = box(clPowerUp::cPOWERUP_TYPE_PISTOL_AMMO);
        ASSERT_TRUE(b);
        b->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);
        // Opening a crate does not stop a box from paying out its 10 rounds; only a dying runner
        // gets nothing.
        EXPECT_EQ(clWeapon::ammoBuffer.pistolAmmo, c.dying ? 0 : 10);
    }
}

TEST_F(Pickups, BoxKindsAmountsAndTheCap) {
    struct Case {
        int param;
        // Points into clWeapon::ammoBuffer. Assigning {} to the buffer resets it in place, so the
        // pointer stays good for every case.
        int* stock;
        int start, expected;
    };
    auto& a = clWeapon::ammoBuffer;
    // A box adds its amount and the total stops at the weapon's cap: 70 + 30 gives 80 machine-gun
    // rounds, 1 + 6 gives 6 shells and 2 + 10 gives 10 pistol rounds.
    const Case cases[] = {{clPowerUp::cPOWERUP_TYPE_MACHINE_GUN_AMMO, &a.machineGunAmmo, 0, 30},
                          {clPowerUp::cPOWERUP_TYPE_MACHINE_GUN_AMMO, &a.machineGunAmmo, 70, 80},
                          {clPowerUp::cPOWERUP_TYPE_SHOTGUN_AMMO, &a.shotgunAmmo, 1, 6},
                          {clPowerUp::cPOWERUP_TYPE_PISTOL_AMMO, &a.pistolAmmo, 2, 10}};
    for (const Case& c : cases) {
        // The start value is part of the number so that the two machine-gun cases can be told
        // apart.
        SCOPED_TRACE(c.param * 100 + c.start);
        a = {};
        *c.stock = c.start;
        clPowerUp* b = box(c.param);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->powerupType, c.param);
        b->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);
        EXPECT_EQ(*c.stock, c.expected);
        b->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);  // once only
        EXPECT_EQ(*c.stock, c.expected);
    }
}

TEST_F(Pickups, ABoxWithParameterMinusOneOrOutOfRangeDrawsItsKind) {
    // The valid kinds are 0 to 2, so 3 is the first one past them. -1 is the regular way to ask
    // for a draw and logs nothing; the other values also draw but log one warning.
    for (int param : {-1, 3, 7, -5}) {
        SCOPED_TRACE(param);
        // Cleared for each parameter, so the count below belongs to this box alone.
        log().clear();
        clWeapon::ammoBuffer = {};
        clPowerUp* b = box(param);
        ASSERT_TRUE(b);
        ASSERT_GE(b->powerupType, 0);
        ASSERT_LT(b->powerupType, 3);
        EXPECT_EQ(log().countContaining("WARNING: clPowerUp: ammunition kind"), param == -1 ? 0 : 1);
        EXPECT_EQ(b->lookRenderer.get()->mesh, b->powerupMesh[static_cast<std::size_t>(b->powerupType)]);
        b->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);
        // Both arrays are indexed by powerupType, so their order has to match the kind numbers:
        // machine gun, shotgun, pistol.
        const int got[] = {clWeapon::ammoBuffer.machineGunAmmo, clWeapon::ammoBuffer.shotgunAmmo, clWeapon::ammoBuffer.pistolAmmo};
        const int amount[] = {30, 6, 10};
        EXPECT_EQ(got[b->powerupType], amount[b->powerupType]);
    }
}

TEST_F(Pickups, BulletsAndBlastsPassOverBoth) {
    clCoin* c = crate();
    clPowerUp* b = box(0);
    ASSERT_TRUE(c && b);
    // The damage of 100 shows that the source is what gets ignored, not a hit too weak to matter.
    for (int source : {Src::cDAMAGE_SOURCE_PLAYER_BULLET, Src::cDAMAGE_SOURCE_ENEMY}) {
        c->NotifyTakeDamage(100, source, 0);
        b->NotifyTakeDamage(100, source, 0);
    }
    // The blast is centred on the crate, with the box 2 units beside it, so both are well inside.
    clWeapon::GenerateRadialDamageBlast(c->node().transform().position(), 50, 100, Src::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
    EXPECT_FALSE(c->willDie);
    EXPECT_FALSE(b->willDie);
}

}  // namespace
