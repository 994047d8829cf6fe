// Shots in flight: bullets that pierce or are consumed, rockets on a hit and on the ground,
// grenades and their radius per level.
#include "run/bullet.h"

#include "core/generic_holder.h"
#include "engine/node.h"
#include "run/combat_fixture.h"
#include "run/enemies/enemy_a.h"
#include "run/enemies/enemy_b.h"
#include "run/engine.h"
#include "run/throwable.h"
#include "run/weapon.h"

namespace {

class Projectiles : public testing_run::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        calm = true;
        runner()->weapon.get()->StopFiring();  // only the shots a test starts
    }
    // The cast gives null when the pooled object is not a clBullet; the start is then skipped and
    // null handed back, so callers assert before using it.
    clBullet* shoot(int weapon, const engine::Vec3& from, const engine::Vec3& direction, bool aimed = true) {
        auto* b = dynamic_cast<clBullet*>(factory()->GetEnemy(dispenser()->SpawnEnemy(clEnemyFactory::cBULLET)));
        if (b) b->StartBullet(from, weapon, direction, aimed);
        return b;
    }
    engine::Vec3 muzzle() { return ahead(1.0f) + engine::Vec3{0, 1.2f, 0}; }
};

TEST_F(Projectiles, PelletsPierceAndBulletsAreConsumed) {
    struct Case {
        int weapon;
        int hurt;  // of the two zombies in a row
        bool flying;
    };
    // The second zombie stands 4 behind the first on the same line. A shotgun pellet is expected
    // to go on through both, while a rifle or pistol bullet ends at the first.
    const Case cases[] = {{clWeapon::cWEAPON_ID_SHOTGUN, 2, true}, {clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1, 1, false},
                          {clWeapon::cWEAPON_ID_PISTOL, 1, false}};
    tough = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        clEnemyBase* a = place(clEnemyFactory::cENEMY_A, ahead(12));
        clEnemyBase* b = place(clEnemyFactory::cENEMY_A, ahead(16));
        ASSERT_TRUE(a && b);
        clBullet* bullet = shoot(c.weapon, muzzle(), {0, 0, 1});
        ASSERT_TRUE(bullet);
        frames(8);
        // Under tough a zombie starts with 1000 life, so anything less counts as hurt; each
        // comparison adds 0 or 1, giving 1 + 1 = 2 for the shotgun and 1 + 0 = 1 for the pistol.
        const int hurt = (a->currentLife < 1000.0f) + (b->currentLife < 1000.0f);
        EXPECT_EQ(hurt, c.hurt);
        EXPECT_EQ(bullet->currentState == clBullet::STATE_FLYING, c.flying);
        a->Kill();
        b->Kill();
        frames(30);
    }
}

// The damage x2 power-up: a bullet of the same gun takes twice the life off a zombie.
TEST_F(Projectiles, DoubleDamageDoublesWhatABulletTakes) {
    tough = true;
    float taken[2] = {0.0f, 0.0f};
    for (int doubled = 0; doubled < 2; ++doubled) {
        clEngine::MOD_DoubleDamage = doubled == 1;
        clEnemyBase* zombie = place(clEnemyFactory::cENEMY_A, ahead(12));
        ASSERT_TRUE(zombie);
        const float life = zombie->currentLife;
        ASSERT_TRUE(shoot(clWeapon::cWEAPON_ID_PISTOL, muzzle(), {0, 0, 1}));
        frames(8);
        taken[doubled] = life - zombie->currentLife;
        zombie->Kill();
        frames(30);
    }
    clEngine::MOD_DoubleDamage = false;
    EXPECT_GT(taken[0], 0.0f);
    EXPECT_FLOAT_EQ(taken[1], 2.0f * taken[0]);
}

TEST_F(Projectiles, ABulletNeverHurtsABulletAndASpentOneHitsNothing) {
    clBullet* a = shoot(clWeapon::cWEAPON_ID_PISTOL, muzzle(), {0, 0, 1});
    clBullet* b = shoot(clWeapon::cWEAPON_ID_PISTOL, muzzle(), {0, 0, 1});
    ASSERT_TRUE(a && b);
    a->mHit(b->node());
    EXPECT_EQ(b->currentState, clBullet::STATE_FLYING);
    EXPECT_EQ(a->currentState, clBullet::STATE_FLYING);
    clEnemyBase* zombie = place(clEnemyFactory::cENEMY_A, ahead(30));
    ASSERT_TRUE(zombie);
    const float life = zombie->currentLife;
    a->Kill();  // parked: its box is off and a late hit is ignored
    a->mHit(zombie->node());
    EXPECT_EQ(zombie->currentLife, life);
}

TEST_F(Projectiles, RocketsBlowUpOnAHitAndOnTheGround) {
    tough = true;
    clEnemyBase* hit = place(clEnemyFactory::cENEMY_A, ahead(14));
    // Both stand level with the target but aside, at 5 and 12, on either side of the rocket's
    // blast radius of 8, so only the first is caught.
    clEnemyBase* near = place(clEnemyFactory::cENEMY_A, ahead(14, 5.0f));
    clEnemyBase* far = place(clEnemyFactory::cENEMY_A, ahead(14, 12.0f));
    ASSERT_TRUE(hit && near && far);
    clBullet* rocket = shoot(clWeapon::cWEAPON_ID_RPG, muzzle(), {0, 0, 1});
    ASSERT_TRUE(rocket);
    frames(8);
    EXPECT_NE(rocket->currentState, clBullet::STATE_FLYING);
    EXPECT_FLOAT_EQ(hit->currentLife, 900.0f);   // the hit costs 0, the blast 100
    EXPECT_FLOAT_EQ(near->currentLife, 900.0f);  // within 8
    EXPECT_FLOAT_EQ(far->currentLife, 1000.0f);
    // Pointed down it meets the ground before anything.
    clEnemyBase* below = place(clEnemyFactory::cENEMY_A, ahead(8));
    // Starting 1 above the ground and falling as fast as it advances, the rocket lands about 1
    // further on, near 7 ahead. The zombie at 8 is therefore hurt by the blast from the ground.
    clBullet* down = shoot(clWeapon::cWEAPON_ID_RPG, ahead(6) + engine::Vec3{0, 1.0f, 0}, engine::Vec3{0, -1, 1}.normalized());
    ASSERT_TRUE(below && down);
    frames(3);
    EXPECT_NE(down->currentState, clBullet::STATE_FLYING);
    EXPECT_FLOAT_EQ(below->currentLife, 900.0f);  // the grenade radius at level 0 is 10
}

TEST_F(Projectiles, AGrenadeLands45AheadAndItsRadiusFollowsTheLevel) {
    struct Case {
        int level;
        float side;  // distance to the side of the landing spot
        bool hurt;
    };
    // Each level has one distance inside the radius and one outside: 9 and 11 around level 0's 10,
    // 25 and 31 for level 4.
    const Case cases[] = {{0, 9.0f, true}, {0, 11.0f, false}, {4, 31.0f, false}, {4, 25.0f, true}};
    tough = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 100 + static_cast<int>(c.side));
        clWeapon::weaponLevel.grenadeLevel = c.level;
        // With the road stopped the target keeps its place beside the landing spot, so side alone
        // is the distance tested.
        clRoadManager::GetInstance()->StopScrolling();
        const engine::Vec3 hand = ahead(0) + engine::Vec3{0, 1.5f, 0};
        clEnemyBase* target = place(clEnemyFactory::cENEMY_A, {hand.x + c.side, 0.0f, hand.z + 45.0f});
        auto* grenade = dynamic_cast<clThrowable*>(factory()->GetEnemy(dispenser()->SpawnEnemy(clEnemyFactory::cTHROWABLE)));
        ASSERT_TRUE(grenade && target);
        grenade->StartThrowable(hand, 45.0f, clThrowable::cGRENADE);
        // 0.85 s at run speed 1.2.
        int flying = 0;
        // The cap of 200 ends the wait for a grenade that never lands, and the check on flying
        // then fails.
        while (grenade->currentState == clThrowable::STATE_FLYING && flying < 200) {
            frames(1);
            ++flying;
        }
        // 0.85 / 1.2 is about 0.708 s, or 42.5 frames at 60 a second; the margin of 2 covers
        // rounding to whole frames.
        EXPECT_NEAR(flying, 43, 2);
        EXPECT_EQ(target->currentLife < 1000.0f, c.hurt);
        target->Kill();
        clRoadManager::GetInstance()->StartScrolling();
    }
}

}  // namespace
