// The air strike, the zombie boss and the truck boss on a quiet run: their clips drive them,
// their events time the shots, throws and hit windows.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_data.h"
#include "core/generic_holder.h"
#include "engine/anim.h"
#include "engine/node.h"
#include "run/bullet.h"
#include "run/combat_fixture.h"
#include "run/enemies/enemy_g.h"
#include "run/enemies/enemy_h.h"
#include "run/enemies/enemy_m.h"
#include "run/weapon.h"

namespace {

// The tests play a unit forward to a wanted state and read its public fields there. `start` brings
// one unit on, `until` steps frames up to a condition and `usedBullets` reads the shared bullet
// pool, so a test names the states it passes through and not the frame numbers at which a clip
// happens to reach them.
class SpecialUnits : public testing_run::CombatFixture {
protected:
    void SetUp() override {
        testing_run::CombatFixture::SetUp();
        dispenser()->bossPhaseEnabled = false;  // the quiet library places nothing; no boss of its own
    }
    // The cast comes before StartEnemy, so a slot that holds another type gives null and a unit
    // that was never started.
    template <class T>
    T* start(int slot) {
        const int id = dispenser()->SpawnEnemy(slot);
        auto* unit = dynamic_cast<T*>(factory()->GetEnemy(id));
        if (unit) unit->StartEnemy(0, 0);
        return unit;
    }
    // Frames until `done` holds, at most `limit`; returns whether it did.
    template <class F>
    bool until(F done, int limit = 60 * 30) {
        // The condition is asked before each frame, so one that already holds costs no frame. The
        // default limit is 1800 frames, 30 seconds at 60 a second.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        // Asked once more after the last frame, so a change made by frame `limit` itself still
        // counts.
        return done();
    }
    // The factory keeps its types in one flat index, each from its starting index on. A bullet
    // counts as used as soon as it is not available, whether it flies or was only spawned.
    int usedBullets() const {
        int n = 0;
        const int start = factory()->enemyTypeStartingIndexes[clEnemyFactory::cBULLET];
        for (int i = start; i < start + factory()->mSlotSize(clEnemyFactory::cBULLET); ++i) n += !factory()->GetEnemy(i)->isAvailable;
        return n;
    }
};

TEST_F(SpecialUnits, TruckTakesHitsOnlyInItsIdleWindows) {
    auto* truck = start<clEnemy_M>(clEnemyFactory::cENEMY_M);
    ASSERT_NE(truck, nullptr);
    // Its fireballs go wide of the runner, who must live through the whole round.
    for (engine::NodeRef& pivot : truck->firePivot) pivot->transform().setLocalPosition({40.0f, 2.0f, -4.0f});
    // Read once before the first blow, as all later checks count from it. Three blows of 5 follow
    // and only the middle one lands, so the life stands at `life - 5` and not at `life - 15`.
    const float life = truck->currentLife;
    // Entering: nothing hurts it.
    truck->NotifyTakeDamage(5.0f, clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
    EXPECT_EQ(truck->currentLife, life);
    ASSERT_TRUE(until([&] { return truck->currentState == clEnemy_M::STATE_IDLE; }));
    truck->NotifyTakeDamage(5.0f, clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
    EXPECT_EQ(truck->currentLife, life - 5.0f);
    // Off the road after four idle cycles: out of reach.
    ASSERT_TRUE(until([&] { return truck->currentState == clEnemy_M::STATE_OFF_ROAD; }));
    truck->NotifyTakeDamage(5.0f, clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
    EXPECT_EQ(truck->currentLife, life - 5.0f);
    // Back on the road after three off-road cycles, hittable again.
    ASSERT_TRUE(until([&] { return truck->currentState == clEnemy_M::STATE_IDLE && truck->CanBeHitNow(); }));
    // The wait above asks for the hit window as well as the idle state, because this blow has to
    // land. Damage equal to the remaining life is enough to start the death.
    truck->NotifyTakeDamage(truck->currentLife, clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
    EXPECT_TRUE(truck->willDie);
    EXPECT_EQ(truck->currentState, clEnemy_M::STATE_DYING);
    ASSERT_TRUE(until([&] { return truck->isAvailable; }));
    // The truck was the only unit counted, so giving its slot back brings the dispenser's count to
    // zero.
    EXPECT_EQ(dispenser()->enemyCount, 0);
}

TEST_F(SpecialUnits, TheGunTurnsToTheTruckAndItsBulletsHitIt) {
    auto* truck = start<clEnemy_M>(clEnemyFactory::cENEMY_M);
    ASSERT_TRUE(until([&] { return truck->currentState == clEnemy_M::STATE_IDLE; }));
    const engine::Vec3 me = runner()->transform().position();
    // The gun's own search must return the truck's id, or the runner would never turn to it.
    EXPECT_EQ(factory()->GetNearestZombieAhead_Z(me.z, me.x), truck->id);
    const float life = truck->currentLife;
    const int id = dispenser()->SpawnEnemy(clEnemyFactory::cBULLET);
    auto* bullet = dynamic_cast<clBullet*>(factory()->GetEnemy(id));
    ASSERT_NE(bullet, nullptr);
    const engine::Vec3 from = me + engine::Vec3{0.0f, 1.2f, 1.0f};
    // The direction is taken from the muzzle point and not from the runner's feet. Measured from
    // `me`, the line would start 1.2 too low and pass over the aim point.
    bullet->StartBullet(from, clWeapon::cWEAPON_ID_PISTOL, (truck->mAimPosition() - from).normalized(), true);
    // One second is allowed for the flight. Only a drop in life is asked for, so the test does not
    // depend on the pistol's damage.
    EXPECT_TRUE(until([&] { return truck->currentLife < life; }, 60));
}

TEST_F(SpecialUnits, CrouchingFreezesTheTruckAndItsThrows) {
    auto* truck = start<clEnemy_M>(clEnemyFactory::cENEMY_M);
    ASSERT_TRUE(until([&] { return truck->currentState == clEnemy_M::STATE_IDLE; }));
    runner()->isCrouching = true;
    // Counter and clip time are both kept, since a throw is tied to an idle cycle: if neither
    // moves for four seconds, no throw can have come due.
    const int cycles = truck->idleCycleCounter;
    const float clock = truck->animator->clipTime();
    frames(60 * 4);
    runner()->isCrouching = false;
    EXPECT_EQ(truck->idleCycleCounter, cycles);
    EXPECT_FLOAT_EQ(truck->animator->clipTime(), clock);
    // No frame has run since the runner stood up, so the speed still shows the frozen value. It is
    // the next frame that may set it going again.
    EXPECT_EQ(truck->animator->speed, 0.0f);
    frames(60 * 2);
    // In these two seconds the truck may finish its fourth cycle and leave the road. The 4 makes
    // the check hold there whatever the counter reads: with `cycles` at 3, even a counter of 0
    // gives 4, which is more than 3.
    EXPECT_GT(truck->idleCycleCounter + (truck->currentState == clEnemy_M::STATE_OFF_ROAD ? 4 : 0), cycles);
}

TEST_F(SpecialUnits, TruckWithoutFirePivotsSkipsItsShotWithAWarning) {
    auto* truck = start<clEnemy_M>(clEnemyFactory::cENEMY_M);
    truck->firePivot.clear();
    ASSERT_TRUE(until([&] { return truck->idleCycleCounter >= 1; }));
    // Each idle cycle asks for one shot and each shot without a pivot logs one warning, so the two
    // numbers rise together. Comparing them holds even if more than one cycle has passed.
    EXPECT_EQ(log().countContaining("WARNING: The truck boss has no fire pivot"), truck->idleCycleCounter);
}

TEST_F(SpecialUnits, DyingTruckGoesAfterTwentyFiveSecondsAtTheLatest) {
    auto* truck = start<clEnemy_M>(clEnemyFactory::cENEMY_M);
    ASSERT_TRUE(until([&] { return truck->currentState == clEnemy_M::STATE_IDLE; }));
    truck->NotifyTakeDamage(truck->currentLife, clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
    ASSERT_EQ(truck->currentState, clEnemy_M::STATE_DYING);
    truck->animator->speed = 0.0f;
    truck->animator->play("");  // its death clip never reports the end
    // These 1440 frames stay short of the 1500 that make 25 seconds, so the truck must still hold
    // its slot. The 120 frames after them go past the limit, to 26 seconds in all.
    frames(60 * 24);
    EXPECT_FALSE(truck->isAvailable);
    frames(60 * 2);
    EXPECT_TRUE(truck->isAvailable);
}

TEST_F(SpecialUnits, ZombieBossAttackIntervalShrinksToJustBelowTwoSeconds) {
    auto* boss = start<clEnemy_H>(clEnemyFactory::cENEMY_H);
    ASSERT_NE(boss, nullptr);
    // A huge life keeps the boss from dying somewhere in the forty rounds.
    boss->currentLife = 1e6f;
    float last = boss->attackTargetTime;
    EXPECT_FLOAT_EQ(last, 4.0f);
    int attacks = 0;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(until([&] { return boss->currentState == clEnemy_H::STATE_ATTACK; }));
        ++attacks;
        // Equal is allowed, because the first round compares with the starting value, which need
        // not have been cut yet.
        EXPECT_LE(boss->attackTargetTime, last);
        last = boss->attackTargetTime;
        // Wait the attack out, or the next pass would find the same one still running and the loop
        // would not see forty separate attacks.
        ASSERT_TRUE(until([&] { return boss->currentState == clEnemy_H::STATE_IDLE; }));
    }
    EXPECT_LT(last, 2.0f);
    // The lower bound is 1.9, one cut of 5 percent below 2. A last cut made from a value just
    // above 2 cannot land lower, so a smaller interval would mean that the shrinking went on after
    // it had passed 2.
    EXPECT_GT(last, 2.0f * 0.95f);
}

TEST_F(SpecialUnits, ZombieBossThrowsBarrelsAndDiesOnTheGun) {
    auto* boss = start<clEnemy_H>(clEnemyFactory::cENEMY_H);
    boss->NotifyTakeDamage(5.0f, clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
    EXPECT_EQ(boss->currentLife, boss->defaultLife);  // entering
    const int before = plays("");
    // The boss itself is one of the count, so a second unit has to be something it threw.
    ASSERT_TRUE(until([&] { return dispenser()->enemyCount > 1; }, 60 * 8));  // a thrown hazard is counted
    EXPECT_GT(plays(""), before);
    boss->NotifyTakeDamage(boss->currentLife, clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
    EXPECT_EQ(boss->currentState, clEnemy_H::STATE_DYING);
    ASSERT_TRUE(until([&] { return boss->isAvailable; }, 60 * 4));
}

TEST_F(SpecialUnits, AirStrikeFiresEveryRocketAndTheGunThenLeaves) {
    // The alternator is static and outlives a strike, so an earlier test could have left either
    // sign in it. The check below needs a known start.
    clEnemy_G::missileXAlternator = 1;
    ASSERT_TRUE(ladder()->SetupAirStrike());
    // SetupAirStrike only says whether it worked, so the strike is picked up from the first slot
    // of its type.
    auto* strike = dynamic_cast<clEnemy_G*>(factory()->GetEnemy(factory()->enemyTypeStartingIndexes[clEnemyFactory::cENEMY_G]));
    ASSERT_NE(strike, nullptr);
    // At least as many as there are pivots, not exactly as many: the machine gun draws on the same
    // bullets.
    ASSERT_TRUE(until([&] { return usedBullets() >= static_cast<int>(strike->missilePivots.size()); }, 120));
    // Each rocket flips the sign. Three pivots go 1, -1, 1, -1 and end on -1, while an even number
    // ends where it began.
    EXPECT_EQ(clEnemy_G::missileXAlternator, strike->missilePivots.size() % 2 == 0 ? 1 : -1);
    ASSERT_TRUE(until([&] { return strike->isAvailable; }, 60 * 6));
    EXPECT_EQ(dispenser()->enemyCount, 0);
    // Two at most at a time: the tutorial's "do it again!" calls the second while the first flies.
    EXPECT_TRUE(ladder()->SetupAirStrike());
    EXPECT_TRUE(ladder()->SetupAirStrike());
    // No frame runs between these calls, so both earlier strikes still hold their slots and the
    // third is refused.
    EXPECT_FALSE(ladder()->SetupAirStrike());
}

TEST_F(SpecialUnits, TheTruckDrivesOffWhenTheRunnerIsAboutToDieAndDoesNothingMore) {
    auto* truck = start<clEnemy_M>(clEnemyFactory::cENEMY_M);
    ASSERT_TRUE(until([&] { return truck->currentState == clEnemy_M::STATE_IDLE; }));
    const int cycles = truck->idleCycleCounter;
    runner()->willDie = true;
    frames(1);
    EXPECT_EQ(truck->currentState, clEnemy_M::STATE_LEAVE_SCENE);
    // The clip has to follow the state, as it is the clip that moves the truck away.
    EXPECT_EQ(truck->animator->getInteger("pState"), clEnemy_M::cANIM_STATE_LEAVE);
    // It stays gone for the rest of the run: no more idle cycles (each one throws), no way back.
    frames(60 * 10);
    EXPECT_EQ(truck->currentState, clEnemy_M::STATE_LEAVE_SCENE);
    EXPECT_EQ(truck->idleCycleCounter, cycles);
    // Leaving does not hand the slot back: the truck is still taken after ten seconds in this
    // state.
    EXPECT_FALSE(truck->isAvailable);
}

TEST_F(SpecialUnits, AZombieBossStuckInAnAttackIsBackToIdleAfterTenSeconds) {
    auto* boss = start<clEnemy_H>(clEnemyFactory::cENEMY_H);
    ASSERT_NE(boss, nullptr);
    boss->currentLife = 1e6f;
    ASSERT_TRUE(until([&] { return boss->currentState == clEnemy_H::STATE_ATTACK; }));
    // Its attack clip never sends the events that end an attack.
    boss->animator->speed = 0.0f;
    boss->animator->play("");
    int frame = 0;
    // The cap of 20 seconds lets a boss that never recovers fail the state check below instead of
    // hanging the test.
    while (boss->currentState == clEnemy_H::STATE_ATTACK && frame < 60 * 20) {
        frames(1);
        ++frame;
    }
    EXPECT_EQ(boss->currentState, clEnemy_H::STATE_IDLE);
    // Ten seconds are 600 frames. The window from 599 to 602 leaves room for the frame in which
    // the attack began and for rounding in the summed frame times.
    EXPECT_GE(frame, 60 * 10 - 1);
    EXPECT_LE(frame, 60 * 10 + 2);
    EXPECT_EQ(log().countContaining("ENEMY_H -> Safeguard from attack loop"), 1);
}

TEST_F(SpecialUnits, TheAirStrikesGunAimsAtTheNearestTargetAtLeastAUnitAhead) {
    calm = true;
    tough = true;
    ASSERT_TRUE(ladder()->SetupAirStrike());
    auto* strike = dynamic_cast<clEnemy_G*>(factory()->GetEnemy(factory()->enemyTypeStartingIndexes[clEnemyFactory::cENEMY_G]));
    ASSERT_NE(strike, nullptr);
    frames(1);
    // The point the gun aims at when nobody is far enough ahead. It has to agree with the strike's
    // own, or the last case fails.
    const engine::Vec3 noTarget{5.0f, 0.0f, 35.0f};
    struct Case {
        const char* name;
        std::vector<float> depths;  // of the zombies, from the runner
        int aimAt;                  // index into depths, -1: the far aim point
    };
    // In the first three cases the right zombie is the second one placed, so a search that simply
    // took the first would fail. The 0.5 is ahead of the runner but nearer than one unit, so it is
    // passed over.
    const Case cases[] = {
        {"one behind, one ahead", {-3.0f, 9.0f}, 1},
        {"too close, then ahead", {0.5f, 12.0f}, 1},
        {"nearest of two ahead", {14.0f, 6.0f}, 1},
        {"none ahead", {-3.0f, 0.5f}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<clEnemyBase*> zombies;
        for (float depth : c.depths) zombies.push_back(place(clEnemyFactory::cENEMY_A, ahead(depth)));
        std::vector<bool> freeBefore;
        const int first = factory()->enemyTypeStartingIndexes[clEnemyFactory::cBULLET];
        const int count = factory()->mSlotSize(clEnemyFactory::cBULLET);
        // The strike's rockets may already hold bullets, so the pool is noted before the shot. The
        // new bullet is the one that was free here and is taken afterwards.
        for (int i = first; i < first + count; ++i) freeBefore.push_back(factory()->GetEnemy(i)->isAvailable);
        strike->FireMachineGun();
        clBullet* shot = nullptr;
        for (int i = first; i < first + count; ++i) {
            if (freeBefore[static_cast<std::size_t>(i - first)] && !factory()->GetEnemy(i)->isAvailable) {
                shot = dynamic_cast<clBullet*>(factory()->GetEnemy(i));
            }
        }
        ASSERT_NE(shot, nullptr);
        // The aim is worked out from where the bullet really starts. No frame runs after the shot,
        // so bullet and zombies still stand where the gun saw them.
        const engine::Vec3 from = shot->node().transform().position();
        const engine::Vec3 target = c.aimAt < 0 ? noTarget : zombies[static_cast<std::size_t>(c.aimAt)]->mAimPosition();
        const engine::Vec3 expected = (target - from).normalized();
        EXPECT_NEAR(shot->deviation.x, expected.x, 1e-4f);
        EXPECT_NEAR(shot->deviation.y, expected.y, 1e-4f);
        EXPECT_NEAR(shot->deviation.z, expected.z, 1e-4f);
        // Left standing, the zombie 9 ahead from the first case would be nearer than the one 12
        // ahead in the second and would draw the shot.
        for (clEnemyBase* zombie : zombies) zombie->Kill();
        shot->Kill();
    }
}

TEST_F(SpecialUnits, AirStrikeWithoutBulletsWarnsOncePerMissingRocket) {
    // Every bullet taken but one: one rocket flies, the others are each reported.
    const int start = factory()->enemyTypeStartingIndexes[clEnemyFactory::cBULLET];
    const int count = factory()->mSlotSize(clEnemyFactory::cBULLET);
    // Spawning alone takes a bullet out of the pool; it need not be started.
    for (int i = 0; i < count - 1; ++i) dispenser()->SpawnEnemy(clEnemyFactory::cBULLET);
    ASSERT_TRUE(ladder()->SetupAirStrike());
    auto* strike = dynamic_cast<clEnemy_G*>(factory()->GetEnemy(factory()->enemyTypeStartingIndexes[clEnemyFactory::cENEMY_G]));
    auto* ev = strike->animatorEventReciever.get();
    // The clip's event is called by hand, so the test does not wait for the key frame that sends
    // it.
    ev->FireMissiles();
    frames(1);
    // With four pivots, for example, one rocket gets the last bullet and three warnings are
    // logged.
    EXPECT_EQ(log().countContaining("No bullets on cache?"), static_cast<int>(strike->missilePivots.size()) - 1);
    EXPECT_EQ(usedBullets(), count);
    (void)start;
}

}  // namespace
