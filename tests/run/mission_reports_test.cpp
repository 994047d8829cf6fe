// What the run tells the missions: each reporter passes its event's value (a type, a weapon
// id, a count), as the missions' rules read it.
#include <functional>
#include <vector>

#include "core/generic_holder.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "progression/mission_paths.h"
#include "progression/mission_system.h"
#include "run/combat_fixture.h"
#include "run/enemies/enemy_a.h"
#include "run/enemies/boss_kill.h"
#include "run/enemies/enemy_b.h"
#include "run/enemies/power_up.h"
#include "run/weapon.h"
#include "test_support.h"

namespace {

using Src = clEnemyFactory;
using Defs = clMissionDefs;

class MissionReports : public testing_run::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        calm = true;
        runner()->weapon.get()->StopFiring();
        engine::Node* node = runtime.scene().createNode("MissionSystem");
        node->addComponent<clMissionSystem>();
        clMissionSystem::SetMissionSystemActive(true);
    }
    int progress(int aRow) const { return clMissionSystem::missionSlots[static_cast<std::size_t>(aRow)].executedAmount; }
};

TEST_F(MissionReports, KillsPushesAndBarrelsReportTheirKind) {
    auto* shot = dynamic_cast<clEnemy_A*>(place(Src::cENEMY_A, ahead(30)));
    ASSERT_TRUE(shot);
    shot->currentLife = 5;
    shot->NotifyTakeDamage(5, Src::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
    EXPECT_EQ(progress(27), 1);  // kill 100 zombies (type 3)
    EXPECT_EQ(progress(28), 0);  // big zombies are type 7
    EXPECT_EQ(progress(48), 0);

    auto* weak = dynamic_cast<clEnemy_A*>(place(Src::cENEMY_A, ahead(30, 3.0f)));
    ASSERT_TRUE(weak);
    weak->currentLife = 0;
    weak->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);  // pushed over
    EXPECT_EQ(progress(27), 2);
    EXPECT_EQ(progress(48), 1);  // dash through 30 zombies

    auto* red = dynamic_cast<clEnemy_B*>(place(Src::cENEMY_C, ahead(40, -4.0f)));
    ASSERT_TRUE(red);
    red->NotifyTakeDamage(1000, Src::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
    EXPECT_EQ(progress(29), 1);  // explode 100 red barrels (type 5)

    auto* kicked = dynamic_cast<clEnemy_B*>(place(Src::cENEMY_B, ahead(30, 1.0f)));
    ASSERT_TRUE(kicked);
    kicked->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);
    EXPECT_EQ(progress(31), 1);  // slam into 40 barrels
}

TEST_F(MissionReports, AnAmmunitionBoxCompletesTheFirstRoadWeapon) {
    auto* box = dynamic_cast<clPowerUp*>(factory()->GetEnemy(dispenser()->SpawnEnemy(Src::cPOWERUP)));
    ASSERT_TRUE(box);
    box->StartEnemy(ahead(30), clPowerUp::cPOWERUP_TYPE_PISTOL_AMMO);
    box->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);
    EXPECT_EQ(clMissionSystem::missionSlots[7].missionDone, 1);
    EXPECT_EQ(progress(8), 1);
}

TEST_F(MissionReports, ADeathReportsTheKillersType) {
    runner()->NotifyEnemyOfContact(0.0f, Src::cENEMY_A);
    EXPECT_EQ(progress(22), 1);  // zombie bites
    EXPECT_EQ(progress(26), 1);
    EXPECT_EQ(progress(24), 0);
    runner()->NotifyEnemyOfContact(0.0f, Src::cENEMY_A);  // already dying: not again
    EXPECT_EQ(progress(22), 1);
}

TEST_F(MissionReports, AnExplosionDeathReportsTheMine) {
    runner()->NotifyExplosion(runner()->transform().position(), 10.0f, Src::cENEMY_D);
    EXPECT_EQ(progress(24), 1);  // land mines, type 6
    EXPECT_EQ(progress(22), 0);
}

TEST_F(MissionReports, EveryFifthShotReportsTheWeaponInHand) {
    tough = true;
    runner()->isInvincible = true;
    clWeapon* gun = runner()->weapon.get();
    struct Case {
        int weapon;
        int* ammo;
        int row;  // the mission of that weapon, or -1
    };
    auto& a = clWeapon::ammoBuffer;
    for (const Case& c : {Case{clWeapon::cWEAPON_ID_PISTOL, &a.pistolAmmo, 32},
                          Case{clWeapon::cWEAPON_ID_SHOTGUN, &a.shotgunAmmo, 35},
                          Case{clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1, &a.machineGunAmmo, 34}}) {
        SCOPED_TRACE(c.weapon);
        *c.ammo = 40;
        runner()->LoadWeapon(c.weapon, false);
        gun->StartFiring();
        const int start = c.row >= 0 ? progress(c.row) : 0;
        const int before[] = {progress(33), progress(36)};
        int guard = 0;
        // Targets keep coming: a zombie rides past the runner in about a second.
        while (gun->shotsFired < 12 && guard++ < 900) {
            if (guard % 20 == 1) place(Src::cENEMY_A, ahead(22));
            frames(1);
        }
        gun->StopFiring();
        ASSERT_GE(gun->shotsFired, 12);
        if (c.row >= 0) {
            EXPECT_EQ(progress(c.row) - start, gun->shotsFired / 5 * 5);
        }
        // The machine gun's shots count as the minigun's; no weapon here is the RPG or the rifle.
        EXPECT_EQ(progress(33), before[0]);
        EXPECT_EQ(progress(36), before[1]);
        gun->shotsFired = 0;
    }
}

// Every shown mission the road reports completes through its reporter, driven until its
// target: each step is the game's own report (an enemy's death, a kick, a box picked up, a boss
// beaten, an air strike set up, the runner caught, a gun's shots), never a counter set by hand.
TEST_F(MissionReports, TheRoadsMissionsCompleteThroughTheirReporters) {
    auto done = [](int row) { return clMissionSystem::missionSlots[static_cast<std::size_t>(row)].missionDone == 1; };
    // Thousands of shots would take minutes of play: the guns' missions start ten shots short
    // of their targets, read from an "ms.dat" that the system's own writer made, through its
    // own loading path; the last shots are fired in the run below.
    constexpr int kPistol = 32, kMinigun = 34, kShotgun = 35, kShotsShort = 10;
    test::TempFolder saves;
    {
        Defs::stMissionProfileData stored;
        for (int row : {kPistol, kMinigun, kShotgun}) {
            stored.pStatus[static_cast<std::size_t>(row)].pExecutedAmount =
                Defs::missionDefinitions[static_cast<std::size_t>(row)].targetAmount - kShotsShort;
        }
        clMissionSystem* system = clMissionSystem::GetInstance();
        ASSERT_NE(system, nullptr);
        system->pFilePath = saves.file("ms.dat");
        ASSERT_TRUE(engine::atomicWrite(system->pFilePath, clMissionSystem::mEncode(stored)));
        ASSERT_TRUE(system->mLoadData());
        system->SetupMissionSystemSlots();
        ASSERT_EQ(progress(kPistol), 1000 - kShotsShort);
    }
    // Five shots in a row hold exactly one fifth shot, whatever the count before: one report.
    auto fiveShots = [&](int aWeapon, int& aAmmo) {
        tough = true;
        runner()->isInvincible = true;  // the targets ride past the runner
        clWeapon* gun = runner()->weapon.get();
        aAmmo = 40;
        if (gun->currentWeaponIndex != aWeapon) runner()->LoadWeapon(aWeapon, false);
        gun->StartFiring();
        const int until = gun->shotsFired + 5;
        std::vector<clEnemyBase*> targets;
        for (int guard = 0; gun->shotsFired < until && guard < 900; ++guard) {
            if (guard % 20 == 0) targets.push_back(place(Src::cENEMY_A, ahead(22)));
            frames(1);
        }
        gun->StopFiring();
        EXPECT_EQ(gun->shotsFired, until);
        // Off the road: the rows after these must not meet them.
        for (clEnemyBase* t : targets) {
            if (t && !t->isAvailable) t->Kill();
        }
        tough = false;
        runner()->isInvincible = false;
    };
    // The runner is caught on the road; the next run's runner is a live one again.
    auto caught = [&](int aSlot) {
        clEnemyBase* e = place(aSlot, ahead(30));
        ASSERT_TRUE(e);
        e->currentLife = 8.0f;  // alive: the body does not push it over
        e->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);
        ASSERT_TRUE(runner()->willDie);
        runner()->willDie = false;
        if (!e->isAvailable) e->Kill();  // back to the pool: a thousand of them in one go
    };
    auto& ammo = clWeapon::ammoBuffer;
    auto kill = [&](int slot, int source) {
        clEnemyBase* e = place(slot, ahead(30));
        ASSERT_TRUE(e);
        e->currentLife = 0;
        e->NotifyTakeDamage(1000, source, 0);
        e->Kill();
    };
    struct Row {
        const char* what;
        std::function<void()> report;
        int times;
        std::vector<int> rows;  // complete once the reports are in; the last (the largest target) not one report before
    };
    const std::vector<Row> table = {
        // The guns first: the frames of later rows would fire the gun in hand on their own.
        {"pistol shots", [&] { fiveShots(clWeapon::cWEAPON_ID_PISTOL, ammo.pistolAmmo); }, 2, {kPistol}},
        {"machine gun shots", [&] { fiveShots(clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1, ammo.machineGunAmmo); }, 2, {kMinigun}},
        {"shotgun shots", [&] { fiveShots(clWeapon::cWEAPON_ID_SHOTGUN, ammo.shotgunAmmo); }, 2, {kShotgun}},
        {"ammunition boxes", [&] {
             auto* box = dynamic_cast<clPowerUp*>(factory()->GetEnemy(dispenser()->SpawnEnemy(Src::cPOWERUP)));
             ASSERT_TRUE(box);
             box->StartEnemy(ahead(30), clPowerUp::cPOWERUP_TYPE_PISTOL_AMMO);
             box->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);
             box->Kill();  // back to the pool at once: fifty of them in one go
         }, 50, {7, 8, 9}},
        {"zombies shot", [&] { kill(Src::cENEMY_A, Src::cDAMAGE_SOURCE_PLAYER_BULLET); }, 1000, {27, 30}},
        {"big zombies shot", [&] { kill(Src::cENEMY_E, Src::cDAMAGE_SOURCE_PLAYER_BULLET); }, 50, {28}},
        {"red barrels blown up", [&] { kill(Src::cENEMY_C, Src::cDAMAGE_SOURCE_PLAYER_BULLET); }, 100, {29}},
        {"zombies pushed over", [&] { kill(Src::cENEMY_A, Src::cDAMAGE_SOURCE_PLAYER); }, 150, {48, 49}},
        {"barrels slammed", [&] {
             clEnemyBase* b = place(Src::cENEMY_B, ahead(30, 1.0f));
             ASSERT_TRUE(b);
             b->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);
             b->Kill();
         }, 40, {31}},
        {"bosses beaten", [&] { enemies::notifyBossKill(); }, 50, {50, 51, 52}},
        {"air strikes", [&] {
             // Two strikes fly at most: the next one is set up once one of them is back.
             bool set = run()->maestro->SetupAirStrike();
             for (int i = 0; i < 900 && !set; ++i) {
                 frames(1);
                 set = run()->maestro->SetupAirStrike();
             }
             ASSERT_TRUE(set);
         }, 150, {43, 44, 45}},
        // The deaths come last: a caught runner's frames would end the run.
        {"bitten by zombies", [&] { caught(Src::cENEMY_A); }, 1000, {22, 26}},
        {"bitten by big zombies", [&] { caught(Src::cENEMY_E); }, 30, {23}},
        {"blown up by mines", [&] { caught(Src::cENEMY_D); }, 30, {24}},
        {"hit by flaming spools", [&] { caught(Src::cENEMY_F); }, 15, {25}},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.what);
        for (int i = 0; i < r.times - 1; ++i) r.report();
        EXPECT_FALSE(done(r.rows.back())) << r.rows.back() << " one report early";
        r.report();
        for (int row : r.rows) EXPECT_TRUE(done(row)) << row;
    }
    // The completions count for the missions about missions a frame later, those of "complete
    // 10 missions" with them.
    frames(3);
    for (int row : testing_missions::rowsOfThisTest()) EXPECT_TRUE(done(row)) << row;
    EXPECT_FALSE(testing_missions::rowsOfThisTest().empty());
}

}  // namespace
