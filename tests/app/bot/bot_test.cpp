#include "progression/trip_state.h"
#include "app/bot/bot.h"

#include <gtest/gtest.h>

#include "core/generic_holder.h"
#include "engine/node.h"
#include "run/enemies/enemy_base.h"
#include "run/run_fixture.h"
#include "run/weapon.h"

namespace {

// Counts the runner's touches on a hazard.
struct Hits final : engine::Component {
    void onContact(engine::Component& other) override {
        if (other.node().getComponent<clJumper>()) ++count;
    }
    int count = 0;
};

class BotPlays : public testing_run::RunFixture {
protected:
    void SetUp() override {
        clPatternDefs::mSetPatternData(testing_run::library(testing_run::kEmptyLibrary, true));
        clTripState::targetDistance = 100;
        buildRoad();
        buildEngine();
        runtime.setInputSource([this](engine::Input& input) { bot(input); });
        frames(40);
        // The default profile's stock, the pistol in hand.
        clWeapon::ammoBuffer = {12, 4, 50, 2};
    }
    // Makes the road block farthest ahead the spawning one, as a just-recycled block is.
    void farthestBlockSpawns() {
        clRoadManager* roads = clRoadManager::GetInstance();
        for (int b = 0; b < clRoadManager::ROAD_BLOCK_COUNT; ++b) {
            if (roads->GetBlock(b)->node().transform().position().z >
                roads->GetBlock(clRoadManager::spawningRoadBlockIndex)->node().transform().position().z) {
                clRoadManager::spawningRoadBlockIndex = b;
            }
        }
    }
    clEnemyBase* place(int slot, float x, float z) {
        farthestBlockSpawns();
        clEnemyBase* e = factory()->GetEnemy(dispenser()->SpawnEnemy(slot));
        e->StartEnemy(engine::Vec3{x, 0, z}, 0);
        return e;
    }
    float runnerX() const { return runner()->transform().position().x; }
    // A row of hazards of one slot across the road at depth z, leaving the lanes in `gaps` free.
    void wall(int slot, float z, std::initializer_list<int> gaps) {
        // Ride the block farthest ahead, as objects placed on a just-recycled block do.
        farthestBlockSpawns();
        for (int lane = 0; lane < 7; ++lane) {
            if (std::find(gaps.begin(), gaps.end(), lane) != gaps.end()) continue;
            const int id = dispenser()->SpawnEnemy(slot);
            clEnemyBase* e = factory()->GetEnemy(id);
            e->StartEnemy(engine::Vec3{clMaestro::GetLaneX(lane), 0, z}, 0);
            if (!e->node().getComponent<Hits>()) hits.push_back(e->node().addComponent<Hits>());
        }
    }
    int totalHits() const {
        int n = 0;
        for (const Hits* h : hits) n += h->count;
        return n;
    }
    app::Bot bot;
    std::vector<Hits*> hits;
};

TEST_F(BotPlays, SteersThroughTheGapsOfSuccessiveWalls) {
    struct Wall {
        int slot;
        float z;
        std::initializer_list<int> gaps;
    };
    // Each wall's gap is somewhere else; the road brings them one after another.
    const Wall walls[] = {{clEnemyFactory::cENEMY_B, 40, {5}}, {clEnemyFactory::cENEMY_D, 70, {1}},
                          {clEnemyFactory::cENEMY_C, 100, {3}}};
    for (const Wall& w : walls) wall(w.slot, w.z, w.gaps);
    frames(60 * 8);  // all three walls pass the runner
    EXPECT_EQ(totalHits(), 0);
    EXPECT_EQ(runner()->currentState, clJumper::ePlayerState::RUN);
}

TEST_F(BotPlays, StaysPutWhenTheRoadIsClear) {
    const float x = runner()->transform().localPosition().x;
    frames(120);
    EXPECT_FLOAT_EQ(runner()->transform().localPosition().x, x);
    EXPECT_EQ(runtime.input().touchCount(), 0);
}

TEST_F(BotPlays, ThrowsAGrenadeIntoACrowdItCanReach) {
    // Four zombies closing in around the runner's lane, far enough that a crouch is safe.
    const float x = runnerX();
    std::vector<clEnemyBase*> crowd{place(clEnemyFactory::cENEMY_A, x - 3, 75), place(clEnemyFactory::cENEMY_A, x, 75),
                                    place(clEnemyFactory::cENEMY_A, x + 3, 75), place(clEnemyFactory::cENEMY_A, x, 79)};
    bool crouched = false;
    for (int i = 0; i < 60 * 4 && clWeapon::ammoBuffer.grenadesAmmo == 2; ++i) {
        frames(1);
        crouched = crouched || runner()->currentState == clJumper::ePlayerState::CROUCH;
    }

    EXPECT_TRUE(crouched);
    EXPECT_EQ(clWeapon::ammoBuffer.grenadesAmmo, 1);
    EXPECT_EQ(bot.grenadesLaunched(), 1);
    frames(90);  // the grenade flies 45 units and lands among them
    int dropped = 0;
    for (const clEnemyBase* z : crowd) dropped += z->willDie ? 1 : 0;
    EXPECT_GE(dropped, app::Bot::kCrowd);
    EXPECT_EQ(runner()->currentState, clJumper::ePlayerState::RUN);
}

TEST_F(BotPlays, KeepsItsGrenadesForALoneZombieFarAway) {
    place(clEnemyFactory::cENEMY_A, runnerX(), 80);
    frames(60 * 6);  // it comes, and the pistol drops it
    EXPECT_EQ(clWeapon::ammoBuffer.grenadesAmmo, 2);
    EXPECT_EQ(bot.grenadesLaunched(), 0);
}

TEST_F(BotPlays, WantsOnlyAGunWithAmmunition) {
    struct Case {
        clWeapon::stWeaponAmmo ammo;
        bool pack;  // three zombies in line ahead
        int wanted;
    };
    const int P = clWeapon::cWEAPON_ID_PISTOL, S = clWeapon::cWEAPON_ID_SHOTGUN, M = clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1;
    const Case cases[] = {
        {{12, 4, 50, 2}, false, P}, {{0, 4, 50, 2}, false, M}, {{0, 4, 0, 2}, false, S}, {{0, 0, 0, 2}, false, -1},
        {{12, 4, 50, 0}, true, S},  {{12, 0, 50, 2}, true, P},  {{0, 0, 50, 2}, true, M}, {{0, 0, 0, 0}, true, -1},
    };
    std::vector<clEnemyBase*> pack;
    for (const Case& c : cases) {
        for (clEnemyBase* z : pack) z->Kill();
        pack.clear();
        if (c.pack) {
            for (float z : {24.0f, 28.0f, 32.0f}) pack.push_back(place(clEnemyFactory::cENEMY_A, runnerX(), z));
        }
        clWeapon::ammoBuffer = c.ammo;
        runtime.setInputSource({});
        engine::Input& input = runtime.input();
        bot(input);  // reads the road
        EXPECT_EQ(bot.wantedWeapon(*runner()), c.wanted) << "pistol " << c.ammo.pistolAmmo << " shotgun " << c.ammo.shotgunAmmo
                                                          << " machine gun " << c.ammo.machineGunAmmo << " pack " << c.pack;
    }
}

TEST_F(BotPlays, TakesTheGunThatHasRoundsAndNeverAnEmptyOne) {
    struct Case {
        clWeapon::stWeaponAmmo ammo;
        int inHand;
    };
    const Case cases[] = {{{0, 0, 30, 2}, clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1},
                          {{0, 3, 0, 2}, clWeapon::cWEAPON_ID_SHOTGUN},
                          {{0, 0, 0, 2}, clWeapon::cWEAPON_ID_PISTOL}};  // nothing to take: it keeps the pistol
    for (const Case& c : cases) {
        runner()->LoadWeapon(clWeapon::cWEAPON_ID_PISTOL, false);
        clWeapon::ammoBuffer = c.ammo;
        const int changes = bot.weaponChanges();
        frames(90);
        EXPECT_EQ(runner()->weapon.get()->currentWeaponIndex, c.inHand);
        EXPECT_EQ(bot.weaponChanges() - changes, c.inHand == clWeapon::cWEAPON_ID_PISTOL ? 0 : 1);
        EXPECT_EQ(runner()->currentState, clJumper::ePlayerState::RUN);
    }
}

TEST_F(BotPlays, CrouchesOnlyWhenNothingDeadlyIsAboutToReachIt) {
    struct Case {
        const char* what;
        int slot;
        float dx, z;
        bool safe;
    };
    const Case cases[] = {
        {"a clear road", -1, 0, 0, true},
        {"a zombie just ahead", clEnemyFactory::cENEMY_A, 0, 8, false},
        {"a zombie a lane over, close", clEnemyFactory::cENEMY_A, 3, 9, false},
        {"a zombie far ahead", clEnemyFactory::cENEMY_A, 0, 80, true},
        {"a mine in the lane", clEnemyFactory::cENEMY_D, 0, 2, false},
        {"a mine two lanes over", clEnemyFactory::cENEMY_D, 8, 2, true},
        {"a spool rolling down the lane", clEnemyFactory::cENEMY_F, 0, 40, false},
    };
    runtime.setInputSource({});
    for (const Case& c : cases) {
        clEnemyBase* e = c.slot >= 0 ? place(c.slot, runnerX() + c.dx, c.z) : nullptr;
        bot(runtime.input());
        EXPECT_EQ(bot.safeToCrouch(*runner()), c.safe) << c.what;
        if (e) e->Kill();
    }
}

TEST_F(BotPlays, NeverCrouchesWithAZombieWalkingUpOnIt) {
    // It wants the machine gun (the pistol is empty), but a zombie is right in front.
    clWeapon::ammoBuffer = {0, 0, 50, 2};
    clEnemyBase* zombie = place(clEnemyFactory::cENEMY_A, runnerX(), 12);
    bool crouchedUnderIt = false;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        if (runner()->currentState != clJumper::ePlayerState::CROUCH || zombie->willDie) continue;
        const engine::Vec3 p = zombie->node().transform().position();
        crouchedUnderIt = crouchedUnderIt || (p.z > -1.0f && p.z < 15.0f);
    }
    EXPECT_FALSE(crouchedUnderIt);
    EXPECT_FALSE(runner()->willDie);
    // Once it is behind, the change is made.
    EXPECT_EQ(runner()->weapon.get()->currentWeaponIndex, clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1);
}

}  // namespace

namespace {

// The steering's sum of when a thing reaches the runner's depth agrees with the road's own
// walk of it: a walker that has sensed the runner comes at its walk on top of the road, so a
// crossing in front of it must be over sooner than a barrel at the same depth allows.
TEST(BotArrival, MatchesWhenTheRoadBringsItToTheRunner) {
    constexpr float kRoad = 16.5f;
    const engine::Vec3 runner{5.0f, 0.0f, 0.0f};
    struct Case {
        app::RoadThing::Kind kind;
        bool deadly, sensed;
        float dx, z, walk;
    };
    const Case cases[] = {
        {app::RoadThing::Kind::Hazard, false, false, 0.0f, 20.0f, 0.0f},   // a barrel rides the road
        {app::RoadThing::Kind::Zombie, true, true, 0.0f, 18.0f, 7.4f},     // a walker at the runner
        {app::RoadThing::Kind::Zombie, true, true, -2.6f, 14.3f, 6.7f},    // one from the next lane
        {app::RoadThing::Kind::Zombie, false, true, 0.0f, 12.0f, 7.0f},    // pushed aside: it rides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        app::RoadThing t;
        t.kind = c.kind;
        t.deadly = c.deadly;
        t.sensed = c.sensed;
        t.senseRange = 50.0f;
        t.walkSpeed = c.walk;
        t.position = {runner.x + c.dx, 0.0f, c.z};
        float reached = -1.0f;
        app::RoadView::follow(t, 5.0f, 0.0f, kRoad, runner, [&](float at, const engine::Vec3& p) {
            if (p.z > runner.z + 0.5f) return false;
            reached = at;
            return true;
        });
        ASSERT_GT(reached, 0.0f);
        // Within a few frames: the last half unit of its walk and the road's step.
        EXPECT_NEAR(app::Bot::arrival(t, kRoad), reached, 0.1f);
    }
}

}  // namespace
