// The gun: tables, ammunition, the every-n-th-shot sound, aiming and firing in a run.
#include "run/weapon.h"

#include <algorithm>
#include <cmath>

#include "core/generic_holder.h"
#include "engine/math.h"
#include "engine/node.h"

#include "progression/shop.h"
#include "run/bullet.h"
#include "run/combat_fixture.h"

namespace {

using testing_run::CombatFixture;

// Run on a shop fresh from its constructor and each gun's level 0 entry. The kind doubles as the
// index into the weapon array, so the array has to keep the order of the ammunition ids: pistol,
// shotgun, machine gun, grenade.
TEST(WeaponTables, ANewProfileHoldsNoMoreRoundsThanItsGunsTake) {
    const clShop shop;
    for (int meta = clWeapon::cMETA_ID_AMMO_PISTOL; meta <= clWeapon::cMETA_ID_AMMO_GRENADE; ++meta) {
        SCOPED_TRACE(meta);
        const int stock = shop.mGetProductStock(0, clWeapon::GetShopConsumableIdFromAmmoMetaDataId(meta));
        const int weapon[] = {clWeapon::cMETA_ID_WEAPON_PISTOL, clWeapon::cMETA_ID_WEAPON_SHOTGUNGUN,
                              clWeapon::cMETA_ID_WEAPON_MACHINEGUN, clWeapon::cMETA_ID_WEAPON_GRENADE};
        EXPECT_LE(stock, clWeapon::mLevelEntry(weapon[meta], 0).capacity);
        EXPECT_GT(stock, 0);
    }
}

// Levels and ids past either end must give a usable value instead of a read outside the table. The
// levels are static, so the reset at the end keeps the damaged ones from reaching the next test.
TEST(WeaponTables, IndexesOutsideTheTablesAreCaught) {
    resetGameStatics();
    // Built before the lookups so that the warning checked at the end has a log to land in.
    engine::Runtime rt(testing_run::quietOptions());
    clWeapon::weaponLevel.pistolLevel = 9;  // a damaged profile
    clWeapon::weaponLevel.machineGunLevel = -3;
    // Level 9 reads as the top level: 12 is the damage of pistol level 4, the last of the five.
    EXPECT_EQ(clWeapon::GetWeaponDamageValueForCurrentLevel(clWeapon::cWEAPON_ID_PISTOL), 12.0f);
    EXPECT_EQ(clWeapon::GetWeaponDamageValueForCurrentLevel(clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1), 2.0f);
    // A gun with no upgrade values of its own gives 0 here, while an unknown ammunition kind gives
    // -1 below.
    EXPECT_EQ(clWeapon::GetWeaponDamageValueForCurrentLevel(clWeapon::cWEAPON_ID_RPG), 0.0f);
    EXPECT_EQ(clWeapon::GetWeaponRateOfFireValueForCurrentLevel(clWeapon::cWEAPON_ID_SMG), 0.0f);
    EXPECT_EQ(clWeapon::GetMaxAmmoForCurrentWeaponLevel(4), -1);
    EXPECT_EQ(clWeapon::GetMaxAmmoForCurrentWeaponLevel(-1), -1);
    // Inventory slots start at 6, so kind 2 is slot 6 + 2 = 8.
    EXPECT_EQ(clWeapon::GetShopConsumableIdFromAmmoMetaDataId(2), 8);
    EXPECT_EQ(clWeapon::GetShopConsumableIdFromAmmoMetaDataId(7), -1);
    // Compared by address: an unknown weapon gets the pistol's own definition, not a copy, and
    // leaves one warning.
    EXPECT_EQ(&clWeapon::mWeaponDef(12), &clWeapon::cWD_PISTOL);
    EXPECT_EQ(rt.log().countContaining("WARNING: clWeapon: unknown weapon 12"), 1);
    resetGameStatics();
}

class Weapon : public CombatFixture {
protected:
    void SetUp() override {
        // The base goes first, as the lines after it already need the runner.
        CombatFixture::SetUp();
        calm = true;
        runner()->isInvincible = true;  // targets ride into the runner: the gun is under test here
    }
    // Asked of the runner at each call, so a test that loads another weapon through the runner
    // never holds on to an old pointer.
    clWeapon* gun() { return runner()->weapon.get(); }
};

TEST_F(Weapon, EveryNthShotSoundRule) {
    struct Case {
        int weapon;
        const char* sounds;  // per shot, 1 = heard
    };
    // Eleven shots show each rhythm more than once: the shotgun is heard every 2nd shot, the
    // minigun every 5th (1, 6, 11), the submachine gun every 4th (1, 5, 9), the pistol every time.
    const Case cases[] = {{clWeapon::cWEAPON_ID_SHOTGUN, "10101010101"}, {clWeapon::cWEAPON_ID_MINIGUN, "10000100001"},
                          {clWeapon::cWEAPON_ID_SMG, "10001000100"},     {clWeapon::cWEAPON_ID_PISTOL, "11111111111"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        // Each string begins with a heard shot, so loading has to start the count over; the eleven
        // shots of the case before must not carry on into this one.
        gun()->LoadWeapon(c.weapon);
        std::string heard;
        for (int i = 0; i < 11; ++i) heard += gun()->mNextShotSounds() ? '1' : '0';
        EXPECT_EQ(heard, c.sounds);
    }
}

// What each upgrade level buys, as the upgrade table gives it: the most ammunition of each kind
// a player holds, and what one pistol bullet takes off a zombie.
TEST_F(Weapon, EachUpgradeLevelHoldsAndHitsAsTheUpgradeTableSays) {
    struct Level {
        int pistol, shotgun, machineGun, grenades;  // capacity
        float pistolDamage;
    };
    const Level levels[] = {{10, 6, 80, 2, 8.0f},   {12, 8, 100, 3, 9.0f},  {14, 10, 110, 4, 10.0f},
                            {16, 12, 130, 5, 11.0f}, {16, 14, 150, 6, 12.0f}};
    // Placed zombies then start with 1000 life, which the damage sum below counts from. It has to
    // be set before the target is placed.
    tough = true;
    for (int l = 0; l < 5; ++l) {
        SCOPED_TRACE(l);
        const Level& want = levels[l];
        // The levels are changed under a gun already in hand: capacity and damage must follow
        // without loading it again.
        clWeapon::weaponLevel.pistolLevel = clWeapon::weaponLevel.shotGunLevel = l;
        clWeapon::weaponLevel.machineGunLevel = clWeapon::weaponLevel.grenadeLevel = l;
        clWeapon::ammoBuffer = {};
        for (int kind : {clWeapon::cMETA_ID_AMMO_PISTOL, clWeapon::cMETA_ID_AMMO_SHOTGUN, clWeapon::cMETA_ID_AMMO_MACHINEGUN,
                         clWeapon::cMETA_ID_AMMO_GRENADE}) {
            // Far above the largest capacity (150), so what stays in the buffer is the capacity
            // itself.
            gun()->AddAmmo(kind, 1000);
        }
        EXPECT_EQ(clWeapon::ammoBuffer.pistolAmmo, want.pistol);
        EXPECT_EQ(clWeapon::ammoBuffer.shotgunAmmo, want.shotgun);
        EXPECT_EQ(clWeapon::ammoBuffer.machineGunAmmo, want.machineGun);
        EXPECT_EQ(clWeapon::ammoBuffer.grenadesAmmo, want.grenades);

        // A single round means a single bullet, so the life lost is the damage of one hit: at
        // level 0, 1000 - 992 = 8.
        clWeapon::ammoBuffer.pistolAmmo = 1;
        // The buffer was written directly, so the gun is told to bring its own count in line with
        // it.
        gun()->UpdateCurrentWeaponAmmoCount();
        clEnemyBase* target = place(clEnemyFactory::cENEMY_A, ahead(20));
        ASSERT_TRUE(target);
        frames(60);
        EXPECT_EQ(clWeapon::ammoBuffer.pistolAmmo, 0);
        EXPECT_FLOAT_EQ(1000.0f - target->currentLife, want.pistolDamage);
        // Cleared away before the next level, so that its one bullet meets the new target and not
        // this one.
        target->Kill();
        frames(2);
    }
}

TEST_F(Weapon, PickingUpAmmunitionClampsToTheLevelsCapacity) {
    struct Case {
        int kind;
        int start, add, expected;
    };
    // Against the level 0 capacities: 70 + 30 = 100 is cut to 80, 0 + 6 fits exactly, 5 + 10 is
    // cut to 10 and 1 + 5 to 2.
    const Case cases[] = {{clWeapon::cMETA_ID_AMMO_MACHINEGUN, 70, 30, 80},
                          {clWeapon::cMETA_ID_AMMO_SHOTGUN, 0, 6, 6},
                          {clWeapon::cMETA_ID_AMMO_PISTOL, 5, 10, 10},
                          {clWeapon::cMETA_ID_AMMO_GRENADE, 1, 5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        clWeapon::ammoBuffer = {};
        // Indexed by the ammunition kind, so the order must match the ids.
        int* stock[] = {&clWeapon::ammoBuffer.pistolAmmo, &clWeapon::ammoBuffer.shotgunAmmo,
                        &clWeapon::ammoBuffer.machineGunAmmo, &clWeapon::ammoBuffer.grenadesAmmo};
        *stock[c.kind] = c.start;
        gun()->AddAmmo(c.kind, c.add);
        EXPECT_EQ(*stock[c.kind], c.expected);
    }
    gun()->AddAmmo(7, 10);
    EXPECT_EQ(log().countContaining("clWeapon.AddAmmo: unknown ammunition kind 7"), 1);
}

TEST_F(Weapon, WithNoAmmunitionItAimsButNeverFires) {
    clWeapon::ammoBuffer.pistolAmmo = 0;
    gun()->UpdateCurrentWeaponAmmoCount();
    engine::Node* arm = gun()->armRoot.get();
    ASSERT_NE(arm, nullptr);
    // Off to the side, within reach of the aim: the arm turns from straight ahead to follow it.
    clEnemyBase* target = place(clEnemyFactory::cENEMY_A, ahead(18, 2.0f));
    ASSERT_TRUE(target);
    auto degreesApart = [](engine::Vec3 a, engine::Vec3 b) {
        // Rounding can take the dot product of two unit vectors just past 1, where acos gives NaN
        // and every comparison below would fail; hence the clamp.
        return std::acos(std::clamp(engine::dot(a.normalized(), b.normalized()), -1.0f, 1.0f)) * engine::kRadiansToDegrees;
    };
    const engine::Vec3 straight{0.0f, 0.0f, 1.0f};
    // Read before any frame has run, as the pose the later turn is measured against.
    EXPECT_LT(degreesApart(arm->transform().localRotation().rotate(straight), straight), 1.0f);
    frames(30);  // the target rides in to about 11 ahead
    const engine::Vec3 toTarget = target->node().transform().position() - arm->transform().position();
    const engine::Vec3 pointing = arm->transform().localRotation().rotate(straight);
    // Two aside at about 11 ahead is atan(2 / 11), a little over 10 degrees, so an arm that had
    // stayed put or turned only partway would fail one of these two checks.
    EXPECT_GT(degreesApart(pointing, straight), 10.0f);
    EXPECT_LT(degreesApart(pointing, toTarget), 2.0f);
    frames(30);
    EXPECT_EQ(gun()->shotsFired, 0);
    EXPECT_EQ(gun()->shownAmmoCount, 0);
    EXPECT_EQ(plays("Sounds/02_gun_fire"), 0);
    // Refilled without telling the gun: it must notice the new rounds in the buffer by itself.
    clWeapon::ammoBuffer.pistolAmmo = 3;
    // Three pistol hits cannot kill a zombie with 1000 life, so the target lasts until the last
    // round is gone.
    tough = true;
    ASSERT_TRUE(place(clEnemyFactory::cENEMY_A, ahead(20)));
    frames(60);
    EXPECT_EQ(gun()->shotsFired, 3);
    EXPECT_EQ(clWeapon::ammoBuffer.pistolAmmo, 0);
    EXPECT_EQ(gun()->shownAmmoCount, 0);
    EXPECT_EQ(plays("Sounds/02_gun_fire"), 3);
}

TEST_F(Weapon, AFreshWeaponWaitsOutItsChangePoseAndOnlyFiresWhileAllowed) {
    clWeapon::ammoBuffer.machineGunAmmo = 50;
    ASSERT_TRUE(place(clEnemyFactory::cENEMY_A, ahead(20)));
    runner()->LoadWeapon(clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1, false);
    frames(25);  // under half a second
    EXPECT_EQ(gun()->shotsFired, 0);
    // 40 frames in all since the change, by which time the pose must be over.
    frames(15);
    EXPECT_GT(gun()->shotsFired, 0);
    gun()->StopFiring();
    // Counted after the stop. Plenty of the 50 rounds are left, so an empty gun is not what keeps
    // it quiet.
    const int shots = gun()->shotsFired;
    frames(30);
    EXPECT_EQ(gun()->shotsFired, shots);
}

TEST_F(Weapon, ATargetTooFarToTheSideIsNotFiredAt) {
    // Rounds in stock, so that only the distance to the side can hold the fire: 6 is twice the
    // pistol's reach.
    clWeapon::ammoBuffer.pistolAmmo = 10;
    // Pistol: detectX 3 from the muzzle.
    ASSERT_TRUE(place(clEnemyFactory::cENEMY_A, ahead(10, 6.0f)));
    frames(40);
    EXPECT_EQ(gun()->shotsFired, 0);
}

TEST_F(Weapon, EachGunOpensFireAtTheRangeItsTableGives) {
    struct Case {
        int weapon;
        float aside;  // from the runner's line
    };
    // In the lane, and (the machine gun) on a walker a lane aside that closes in from there.
    const Case cases[] = {{clWeapon::cWEAPON_ID_PISTOL, 0.0f},
                          {clWeapon::cWEAPON_ID_SHOTGUN, 0.0f},
                          {clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1, 0.0f},
                          {clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1, -3.3f}};
    tough = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.weapon) + " aside " + std::to_string(c.aside));
        // Every kind is refilled for each case, in the order pistol, shotgun, machine gun,
        // grenades, so no gun runs dry before its walker comes into range.
        clWeapon::ammoBuffer = {50, 50, 50, 2};
        runner()->LoadWeapon(c.weapon, false);
        frames(40);  // the change pose
        // Placed well out of range, so that the moment it crosses into reach is seen.
        clEnemyBase* walker = place(clEnemyFactory::cENEMY_A, ahead(60.0f, c.aside));
        ASSERT_TRUE(walker);
        const int before = gun()->shotsFired;
        // Below zero means not fired yet. A gun that never opens fire within the 240 frames leaves
        // it at -1 and fails the lower bound.
        float openedAt = -1.0f;
        for (int f = 0; f < 240 && openedAt < 0.0f; ++f) {
            frames(1);
            // Looked at after every single frame, since the walker keeps closing in; only the
            // distance along the run counts, not the offset aside.
            if (gun()->shotsFired > before) openedAt = walker->node().transform().position().z - runner()->transform().position().z;
        }
        const float reach = clWeapon::cWeaponDefs[static_cast<std::size_t>(c.weapon)].detectZ;
        // The muzzle stands up to two units ahead of the runner; a frame rides the walker in
        // by a fraction of a unit.
        EXPECT_GT(openedAt, reach - 1.0f);
        EXPECT_LT(openedAt, reach + 2.5f);
        walker->Kill();
        frames(2);
    }
}

TEST_F(Weapon, TheWalkerInReachIsShotWhileANearerOnePassesInAnotherLane) {
    clWeapon::ammoBuffer.machineGunAmmo = 50;
    runner()->LoadWeapon(clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1, false);
    frames(40);
    // Both walkers have to outlive the burst, and their starting 1000 life tells which of them was
    // hit.
    tough = true;
    // Two lanes aside and nearer: the nearest zombie ahead, out of every gun's reach.
    clEnemyBase* passing = place(clEnemyFactory::cENEMY_A, ahead(12.0f, -8.0f));
    clEnemyBase* inLane = place(clEnemyFactory::cENEMY_A, ahead(30.0f));
    ASSERT_TRUE(passing && inLane);
    frames(30);  // the passing one is still ahead
    // Once behind the runner it would no longer compete as a target, and the checks below would
    // prove nothing.
    ASSERT_GT(passing->node().transform().position().z, runner()->transform().position().z);
    EXPECT_GE(gun()->shotsFired, 3);
    EXPECT_LT(inLane->currentLife, 1000.0f);
    // Exactly the starting life: not one bullet went its way.
    EXPECT_EQ(passing->currentLife, 1000.0f);
}

TEST_F(Weapon, AnEmptyBulletPoolCostsNoAmmunition) {
    clWeapon::ammoBuffer.pistolAmmo = 10;
    // Every bullet handed out and left waiting.
    while (dispenser()->SpawnEnemy(clEnemyFactory::cBULLET) >= 0) {
    }
    ASSERT_TRUE(place(clEnemyFactory::cENEMY_A, ahead(10)));
    // Draining the pool may have logged warnings of its own; only those of the gun's attempts are
    // to be counted.
    log().clear();
    // Half a second holds two of the pistol's quarter-second intervals, hence the two warnings
    // below.
    frames(30);
    EXPECT_EQ(clWeapon::ammoBuffer.pistolAmmo, 10);
    EXPECT_EQ(gun()->shotsFired, 0);
    // Tried once a fire interval (the pistol's quarter second), not every frame.
    EXPECT_EQ(log().countContaining("WARINING: No bullets on cache? Maybe we need to increase the factory value"), 2);
}

TEST_F(Weapon, AGunWithoutItsRunOrPoolHoldsItsFire) {
    clWeapon::ammoBuffer.pistolAmmo = 10;
    gun()->jumper.reset();
    ASSERT_TRUE(place(clEnemyFactory::cENEMY_A, ahead(10)));
    frames(20);
    // Put back before the pool is taken away, so each link is missing on its own.
    gun()->jumper = runner();
    gun()->enemyFactory.reset();
    ASSERT_TRUE(place(clEnemyFactory::cENEMY_A, ahead(10)));
    frames(20);
    // Checked once for both silences: a shot in either would have cost a round.
    EXPECT_EQ(clWeapon::ammoBuffer.pistolAmmo, 10);
    gun()->enemyFactory = factory();
    ASSERT_TRUE(place(clEnemyFactory::cENEMY_A, ahead(10)));
    frames(20);
    // With both links back the same gun fires, so it was their absence that held it.
    EXPECT_LT(clWeapon::ammoBuffer.pistolAmmo, 10);
}

TEST_F(Weapon, TheAmmunitionBufferFollowsInventorySlotsSixToNine) {
    clGameRefs::pShop = std::make_unique<clShop>();
    clShop& shop = *clGameRefs::pShop;
    const int stock[] = {11, 7, 42, 3};  // pistol, shotgun, machine gun, grenades
    // The buffer's four kinds sit in slots 6 to 9 in the order of the stock array.
    for (int i = 0; i < 4; ++i) shop.mSetProductStock(0, 6 + i, stock[i]);
    clWeapon::LoadAmmoBuffer();
    EXPECT_EQ(clWeapon::ammoBuffer.pistolAmmo, 11);
    EXPECT_EQ(clWeapon::ammoBuffer.shotgunAmmo, 7);
    EXPECT_EQ(clWeapon::ammoBuffer.machineGunAmmo, 42);
    EXPECT_EQ(clWeapon::ammoBuffer.grenadesAmmo, 3);
    // Different from the loaded stock, so the slots read at the end can only hold these if
    // finishing the run wrote them back.
    clWeapon::ammoBuffer = {3, 4, 5, 1};
    // One grenade held and two spent leaves 0, not -1.
    clWeapon::SpendThrowableAmmo(0, 2);  // never below 0
    clWeapon::SpendThrowableAmmo(1, 1);  // not a grenade: nothing
    // The end of the run is what stores the buffer in the inventory; until then the spending shows
    // only in the buffer.
    runner()->Finish();
    const int saved[] = {3, 4, 5, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shop.mGetProductStock(0, 6 + i), saved[i]) << i;
}

}  // namespace
