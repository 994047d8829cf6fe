// Zombies and hazards: the damage table, sensing, barrels and chained blasts, the mine, the
// spool and the tank.
#include <cmath>

#include "core/generic_holder.h"
#include "engine/node.h"
#include "run/bullet.h"
#include "run/combat_fixture.h"
#include "run/enemies/enemy_a.h"
#include "run/enemies/enemy_b.h"
#include "run/enemies/enemy_d.h"
#include "run/enemies/enemy_f.h"
#include "run/enemies/enemy_j.h"
#include "run/weapon.h"
#include "ui/quality_manager.h"

namespace {

using Src = clEnemyFactory;

// Blows are dealt by calling NotifyTakeDamage with a source, and touches by calling mCollide. No
// physics step stands between, so a test sets the order of the blows and can put several into one
// frame.
class Kinds : public testing_run::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        calm = true;
        // The runner would otherwise fire at whatever is placed ahead, and lives and kills would
        // change without the test's doing.
        runner()->weapon.get()->StopFiring();
    }
};

TEST_F(Kinds, ZombieDamageTable) {
    struct Case {
        const char* name;
        float life;
        bool eating;
        int source;
        float damage;
        int stateAfter;
        bool runnerCaught;
        int killsCounted;
    };
    // Life 8 less damage 8 kills, while 20 less 8 leaves 12 and the zombie stays idle. A touch by
    // the body deals 0, so there the life already left decides: with 8 the zombie catches the
    // runner, with 0 it is pushed over and counted as a kill.
    const Case cases[] = {
        {"bullet kills", 8, false, Src::cDAMAGE_SOURCE_PLAYER_BULLET, 8, clEnemy_A::STATE_DYING, false, 1},
        {"bullet wounds", 20, false, Src::cDAMAGE_SOURCE_PLAYER_BULLET, 8, clEnemy_A::STATE_IDLE, false, 0},
        {"body meets a live one", 8, false, Src::cDAMAGE_SOURCE_PLAYER, 0, clEnemy_A::STATE_EATING, true, 0},
        {"body pushes a weak one", 0, false, Src::cDAMAGE_SOURCE_PLAYER, 0, clEnemy_A::STATE_DYING, false, 1},
        {"an eater ignores the body", 8, true, Src::cDAMAGE_SOURCE_PLAYER, 0, clEnemy_A::STATE_EATING, false, 0},
        {"an eater still dies to bullets", 8, true, Src::cDAMAGE_SOURCE_PLAYER_BULLET, 8, clEnemy_A::STATE_DYING, false, 1},
        {"a blast kills", 10, false, Src::cDAMAGE_SOURCE_ENEMY, 10, clEnemy_A::STATE_DYING, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case of the live zombie leaves the runner caught, which would spoil the check in the
        // cases after it.
        runner()->willDie = false;
        auto* z = dynamic_cast<clEnemy_A*>(place(Src::cENEMY_A, ahead(30)));
        ASSERT_TRUE(z);
        // Set after placing, so the table's life replaces the one the zombie was given at its
        // start.
        z->currentLife = c.life;
        if (c.eating) z->PlayEatingAnimation();
        // The tally runs on through all the cases, so only the difference belongs to this one.
        const int kills = clEngine::runTally.kills;
        z->NotifyTakeDamage(c.damage, c.source, 0);
        EXPECT_EQ(z->currentState, c.stateAfter);
        EXPECT_EQ(runner()->willDie, c.runnerCaught);
        EXPECT_EQ(clEngine::runTally.kills - kills, c.killsCounted);
        // Dying ignores every further blow.
        if (z->willDie) {
            const float life = z->currentLife;
            z->NotifyTakeDamage(50, Src::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
            EXPECT_EQ(z->currentLife, life);
            EXPECT_EQ(clEngine::runTally.kills - kills, c.killsCounted);
        }
        // The zombie has to go before the next case puts another on the same spot.
        z->ParentRoadIsGone();
    }
}

TEST_F(Kinds, AZombieWithoutADyingClipFallsFromTheHeadingItHasNow) {
    auto* z = dynamic_cast<clEnemy_A*>(place(Src::cENEMY_A, ahead(20, 6.0f)));
    ASSERT_TRUE(z);
    ASSERT_FALSE(z->hasDyingAnimation);
    auto heading = [&] {
        // Seen from above; once it lies flat its up axis points the way its feet went.
        const engine::Quat q = z->enemyRoot->transform().localRotation();
        const engine::Vec3 f = q.rotate({0.0f, 0.0f, 1.0f});
        // Upright, the forward axis gives the heading. On its back that axis points straight up,
        // leaving almost no x and z to take an angle from, so the reversed up axis is used. A
        // zombie with heading 0 that fell backwards has its up axis at (0, 0, -1); reversed, this
        // is (0, 0, 1) and the heading is 0 again.
        const engine::Vec3 flat = f.y < 0.99f ? f : engine::Vec3{} - q.rotate({0.0f, 1.0f, 0.0f});
        return std::atan2(flat.x, flat.z) * 57.2957795f;
    };
    // Placed with a heading of its own, then it notices the runner and turns to walk at it.
    const float placed = heading();
    z->playerSenseRange = 50.0f;
    z->playerSenseRotationInterpolationFactor = 1.0f;
    frames(10);
    const float walking = heading();
    // The remainder folds the difference into -180 to 180. From 170 to -170 is -340, which becomes
    // 20, the real turn.
    const float turned = std::fabs(std::remainder(walking - placed, 360.0f));
    // The test only means something if the two headings lie far apart. With a small turn, a fall
    // from the old heading could pass the 2 degree check below.
    ASSERT_GT(turned, 45.0f) << placed << " to " << walking;
    z->NotifyTakeDamage(1000.0f, Src::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
    for (int i = 0; i < 30; ++i) {
        frames(1);
        // Checked in every frame of the fall, as a jump back to the placed heading might last a
        // single frame only.
        EXPECT_NEAR(heading(), walking, 2.0f) << "frame " << i;
    }
    EXPECT_EQ(z->currentState, clEnemy_A::STATE_DEAD);
}

TEST_F(Kinds, LowQualityPlacesZombiesWithoutShadows) {
    for (const bool high : {true, false}) {
        clQualityManager::SetQuality(high);
        auto* z = dynamic_cast<clEnemy_A*>(place(Src::cENEMY_A, ahead(30)));
        ASSERT_TRUE(z);
        // The setting is changed before the zombie is placed, since placing is what decides on the
        // shadow.
        EXPECT_EQ(z->theShadow->activeSelf(), high);
        z->Kill();
    }
    // The quality is global and would carry over into later tests.
    clQualityManager::SetQuality(true);
}

TEST_F(Kinds, TwoZombiesNoticingInOneFrameGroanOnce) {
    calm = false;
    // The owner is static and shared by the whole kind; -1 means that nobody holds the sound.
    clEnemy_A::soundOwnerID = -1;
    auto* a = dynamic_cast<clEnemy_A*>(place(Src::cENEMY_A, ahead(60)));
    auto* b = dynamic_cast<clEnemy_A*>(place(Src::cENEMY_A, ahead(60, 4)));
    ASSERT_TRUE(a && b);
    // Both stand at the same depth, 60 ahead, and now sense at 30, so the road brings them into
    // range together.
    a->playerSenseRange = b->playerSenseRange = 30.0f;
    int frames_ = 0;
    while (!a->mHasSensedThePlayer() && frames_++ < 200) frames(1);
    EXPECT_TRUE(b->mHasSensedThePlayer());
    // Any of the four groans may be the one chosen, so their plays are added up and the sum must
    // be one.
    EXPECT_EQ(plays("Sounds/29_zombie_chase") + plays("Sounds/30_zombie_chase") + plays("Sounds/31_zombie_chase") +
                  plays("Sounds/32_zombie_chase"),
              1);
    EXPECT_EQ(clEnemy_A::soundOwnerID, a->GUID);
    a->ParentRoadIsGone();  // the owner goes: the kind's sound is free again
    EXPECT_EQ(clEnemy_A::soundOwnerID, -1);
}

TEST_F(Kinds, ABarrelKickedSlidesAndCanStillBeShot) {
    auto* barrel = dynamic_cast<clEnemy_B*>(place(Src::cENEMY_B, ahead(30, 1.0f)));
    ASSERT_TRUE(barrel);
    // The damage is 0: the source alone makes this a kick, which trips the runner and does the
    // barrel no harm.
    barrel->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);
    EXPECT_EQ(barrel->currentState, clEnemy_B::STATE_BOUNCE);
    EXPECT_EQ(runner()->currentState, clJumper::ePlayerState::TRIP);
    const float x0 = barrel->node().transform().position().x;
    frames(10);
    const float x1 = barrel->node().transform().position().x;
    EXPECT_GT(x1, x0);  // away from the runner, to its right
    EXPECT_LT(barrel->bounceForce, 4.0f);
    barrel->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);  // no second kick
    EXPECT_EQ(runner()->currentState, clJumper::ePlayerState::TRIP);
    // A sliding barrel is still a target, so the bounce must not shut out bullets.
    barrel->NotifyTakeDamage(100, Src::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
    EXPECT_TRUE(barrel->willDie);
    EXPECT_EQ(barrel->currentState, clEnemy_B::STATE_DEAD);
}

TEST_F(Kinds, BlastsChainThroughASnapshotAndEachBarrelGoesOnce) {
    // A shot barrel's blast (range 4, damage 10) ends its neighbour silently; the neighbour's
    // own blast never comes, and the first barrel is not hit by anything again.
    auto* first = dynamic_cast<clEnemy_B*>(place(Src::cENEMY_B, ahead(40)));
    // The slot is another one but the class is the same, so both kinds of barrel go through the
    // same blast code.
    auto* near = dynamic_cast<clEnemy_B*>(place(Src::cENEMY_C, ahead(40, 3.0f)));
    auto* far = dynamic_cast<clEnemy_B*>(place(Src::cENEMY_B, ahead(40, 9.0f)));
    auto* zombie = place(Src::cENEMY_A, ahead(40, -2.0f));
    auto* mine = place(Src::cENEMY_D, ahead(40, 1.0f));
    ASSERT_TRUE(first && near && far && zombie && mine);
    log().clear();
    const int explosions = plays("Sounds/16_explosion") + plays("Sounds/17_explosion") + plays("Sounds/18_explosion");
    first->NotifyTakeDamage(100, Src::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
    EXPECT_TRUE(first->willDie);
    EXPECT_TRUE(near->willDie);  // silently: no effect of its own, no blast
    // It lies 9 to the side, out of the range of 4. The neighbour at 3, the zombie at 2 and the
    // mine at 1 are all inside it, so the mine lives because of its kind and not its distance.
    EXPECT_FALSE(far->willDie);
    EXPECT_TRUE(zombie->willDie);
    EXPECT_FALSE(mine->willDie);  // a mine shrugs off blasts
    // Two barrels went but only one boom is heard, which shows that the neighbour set off no
    // blast.
    EXPECT_EQ(plays("Sounds/16_explosion") + plays("Sounds/17_explosion") + plays("Sounds/18_explosion") - explosions, 1);
}

TEST_F(Kinds, ASpoolRollingThroughABarrelCrushesItWithoutABlast) {
    auto* barrel = dynamic_cast<clEnemy_B*>(place(Src::cENEMY_C, ahead(40)));
    // Only 2.5 from the crushed barrel and so within a blast's range of 4: it would die if
    // crushing set off an explosion.
    auto* other = dynamic_cast<clEnemy_B*>(place(Src::cENEMY_B, ahead(40, 2.5f)));
    ASSERT_TRUE(barrel && other);
    const int id = dispenser()->SpawnEnemy(Src::cENEMY_F);
    auto* spool = dynamic_cast<clEnemy_F*>(factory()->GetEnemy(id));
    ASSERT_TRUE(spool);
    spool->StartEnemy(ahead(60), 0);
    // The contact is reported by hand, so it does not matter that the spool starts 20 behind the
    // barrel.
    spool->mCollide(barrel->node());
    EXPECT_TRUE(barrel->willDie);
    EXPECT_FALSE(other->willDie);
    EXPECT_EQ(log().countContaining("death by Spool Hit"), 1);
    // A dying spool crushes nothing more.
    spool->Kill();
    spool->mCollide(other->node());
    EXPECT_FALSE(other->willDie);
}

TEST_F(Kinds, TheMineBlowsTheRunnerAwayOnceAndIgnoresBlasts) {
    auto* mine = dynamic_cast<clEnemy_D*>(place(Src::cENEMY_D, ahead(30)));
    ASSERT_TRUE(mine);
    mine->NotifyTakeDamage(10, Src::cDAMAGE_SOURCE_ENEMY, 0);
    EXPECT_FALSE(mine->willDie);
    mine->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);
    EXPECT_TRUE(mine->willDie);
    EXPECT_EQ(runner()->currentState, clJumper::ePlayerState::EXPLOSION);
    EXPECT_EQ(runner()->killedByFactoryType, Src::cENEMY_D);
    // Read after the first touch, so that boom is already in the number and a second one would
    // show.
    const int booms = plays("Sounds/16_explosion") + plays("Sounds/17_explosion") + plays("Sounds/18_explosion");
    mine->NotifyTakeDamage(0, Src::cDAMAGE_SOURCE_PLAYER, 0);  // a second touch in the same frame
    EXPECT_EQ(plays("Sounds/16_explosion") + plays("Sounds/17_explosion") + plays("Sounds/18_explosion"), booms);
}

TEST_F(Kinds, TheTanksCrushSoundPlaysAtMostOnceIn015Seconds) {
    const int id = dispenser()->SpawnEnemy(Src::cENEMY_J);
    auto* tank = dynamic_cast<clEnemy_J*>(factory()->GetEnemy(id));
    ASSERT_TRUE(tank);
    tank->StartEnemy(0, 0);
    std::vector<clEnemyBase*> victims;
    // Tough zombies start with 1000 life. They outlive the tank, and the damage can be read off
    // exactly.
    tough = true;
    for (int i = 0; i < 6; ++i) victims.push_back(place(Src::cENEMY_A, ahead(50, static_cast<float>(i))));
    const auto booms = [&] {
        return plays("Sounds/16_explosion") + plays("Sounds/17_explosion") + plays("Sounds/18_explosion");
    };
    const int before = booms();
    for (int i = 0; i < 3; ++i) tank->mCollide(victims[static_cast<std::size_t>(i)]->node());
    EXPECT_EQ(booms() - before, 1);
    // The limit holds for the sound alone: all three contacts fall into one frame, one boom plays,
    // yet each victim takes the full damage.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(victims[static_cast<std::size_t>(i)]->currentLife, 1000.0f - tank->damage);
    frames(10);  // 0.167 s
    tank->mCollide(victims[3]->node());
    tank->mCollide(victims[4]->node());
    // The pause of 0.167 s is just over the 0.15, so the fourth contact sounds again. The fifth
    // comes in the same frame and stays silent, which makes two booms in all.
    EXPECT_EQ(booms() - before, 2);
}

TEST_F(Kinds, TheTanksMissileRequestComesFromItsClipAndAStrayIsReturned) {
    const int id = dispenser()->SpawnEnemy(Src::cENEMY_J);
    auto* tank = dynamic_cast<clEnemy_J*>(factory()->GetEnemy(id));
    ASSERT_TRUE(tank);
    tank->StartEnemy(0, 0);
    const int live = dispenser()->enemyCount;
    // Into the IN clip, whose key frames ask for missiles.
    int flyingFrames = 0;
    for (int f = 0; f < 90; ++f) {
        frames(1);
        for (int i = 0; i < factory()->mSlotSize(Src::cBULLET); ++i) {
            flyingFrames += factory()->GetEnemy(i)->currentState == clBullet::STATE_FLYING;
        }
    }
    EXPECT_EQ(tank->currentState, clEnemy_J::STATE_IN);
    // A sum over frames and bullets and not a number of missiles: one seen flying for 20 frames
    // adds 20.
    EXPECT_GT(flyingFrames, 0);
    // With the bullet pool empty a request logs and counts nothing.
    while (dispenser()->SpawnEnemy(Src::cBULLET) >= 0) {
    }
    // SpawnEnemy returns a negative id once the pool is empty, which ends the loop above. The log
    // is cleared after it, so only the request's own warning is counted.
    log().clear();
    tank->FireMissile();
    EXPECT_EQ(log().countContaining("WARINING: No bullets on cache?"), 1);
    EXPECT_EQ(dispenser()->enemyCount, live);
}

}  // namespace
