/*
 * Drives the enemy pool through the factory, which owns the objects and finds them by index, and
 * the dispenser, which hands them out and keeps the live count. The EnemyPool tests need a road,
 * an engine and one frame run before the pool can be used; each then spawns an id, starts that
 * object at a position, may kill it, and looks at what the pool, the count and the log say.
 * BrokenPool skips that setup and calls Init on a factory whose template and count lists it fills
 * in by hand.
 */
#include "run/enemies/enemy_factory.h"

#include <gtest/gtest.h>

#include "core/generic_holder.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/road_object.h"
#include "run/enemies/templates.h"
#include "run/run_fixture.h"

namespace {

class EnemyPool : public testing_run::RunFixture {
protected:
    void SetUp() override {
        buildRoad();
        buildEngine();
        frames(1);  // the engine initialises the pool on its first frame
    }
};

TEST_F(EnemyPool, EverySlotIsBuiltWithItsCountAndParked) {
    ASSERT_EQ(factory()->mSlotCount(), 18);
    // Running sum of the pool sizes so far. Each slot must start exactly where the one before it
    // ended, so the whole pool is one flat run of indexes with no gaps.
    int index = 0;
    for (int slot = 0; slot < 18; ++slot) {
        EXPECT_EQ(factory()->enemyTypeStartingIndexes[static_cast<std::size_t>(slot)], index);
        EXPECT_EQ(factory()->mSlotSize(slot), enemies::kSlots[static_cast<std::size_t>(slot)].poolSize);
        index += enemies::kSlots[static_cast<std::size_t>(slot)].poolSize;
    }
    clEnemyBase* first = factory()->GetEnemy(0);
    clEnemyBase* last = factory()->GetEnemy(factory()->mEnemyCount() - 1);
    // Idle objects wait at z -10000, the same depth Kill sends them back to.
    EXPECT_EQ(first->node().transform().position().z, -10000.0f);
    EXPECT_EQ(last->factoryType, clEnemyFactory::cENEMY_H);
    EXPECT_EQ(last->id, factory()->mEnemyCount() - 1);
    EXPECT_TRUE(last->isAvailable);
    EXPECT_TRUE(last->enemyDispenser);  // cached when the pool was built, not on a first frame
    EXPECT_TRUE(last->node().getComponent<engine::BoxCollider>());
    EXPECT_TRUE(last->node().getComponentInChildren<engine::MeshRenderer>());
}

// GetEnemyOfTypeIndex is a lookup and reserves nothing, so asking twice gives the same id.
// SpawnEnemy clears isAvailable, and the next lookup then moves on to a + 1.
TEST_F(EnemyPool, HandingOutMarksNothingButSpawnDoes) {
    const int a = factory()->GetEnemyOfTypeIndex(clEnemyFactory::cENEMY_A);
    EXPECT_EQ(factory()->GetEnemyOfTypeIndex(clEnemyFactory::cENEMY_A), a);
    const int spawned = dispenser()->SpawnEnemy(clEnemyFactory::cENEMY_A);
    EXPECT_EQ(spawned, a);
    EXPECT_FALSE(factory()->GetEnemy(a)->isAvailable);
    EXPECT_EQ(factory()->GetEnemyOfTypeIndex(clEnemyFactory::cENEMY_A), a + 1);
    EXPECT_EQ(dispenser()->enemyCount, 1);
}

TEST_F(EnemyPool, ExhaustedSlotAndUnknownSlotGiveNothing) {
    for (int i = 0; i < factory()->mSlotSize(clEnemyFactory::cENEMY_J); ++i) {
        EXPECT_NE(dispenser()->SpawnEnemy(clEnemyFactory::cENEMY_J), -1);
    }
    EXPECT_EQ(dispenser()->SpawnEnemy(clEnemyFactory::cENEMY_J), -1);
    EXPECT_TRUE(log().contains("WARNING: Out of enemy cache for enemy index type 12"));
    // -1 lies just below the first slot and 18 just past the last one, 17.
    for (int bad : {-1, 18, 1000}) EXPECT_EQ(dispenser()->SpawnEnemy(bad), -1) << bad;
}

TEST_F(EnemyPool, SecondKillInOneActivationIsLoggedAndIgnored) {
    const int id = dispenser()->SpawnEnemy(clEnemyFactory::cENEMY_B);
    clEnemyBase* barrel = factory()->GetEnemy(id);
    // The count is already 1 from SpawnEnemy; the first Kill takes it to 0, and a second one that
    // counted would take it to -1.
    barrel->StartEnemy(engine::Vec3{0, 0, 50}, 0);
    barrel->Kill();
    EXPECT_EQ(dispenser()->enemyCount, 0);
    barrel->Kill();
    EXPECT_EQ(dispenser()->enemyCount, 0);
    EXPECT_EQ(log().countContaining("Attempt to kill the same enemy twice : " + barrel->node().name()), 1);
    EXPECT_TRUE(barrel->isAvailable);
    EXPECT_EQ(barrel->currentState, clEnemyBase::STATE_LIMBO);
    EXPECT_EQ(barrel->node().transform().position().z, -10000.0f);
}

// Spawning a bullet does not raise the count, so its Kill must not lower it either, or the count
// would drop below zero.
TEST_F(EnemyPool, UncountedObjectsNeverTouchTheCount) {
    const int bullet = dispenser()->SpawnEnemy(clEnemyFactory::cBULLET);
    EXPECT_EQ(dispenser()->enemyCount, 0);
    factory()->GetEnemy(bullet)->StartEnemy(engine::Vec3{0, 0, 10}, 0);
    factory()->GetEnemy(bullet)->Kill();
    EXPECT_EQ(dispenser()->enemyCount, 0);
    EXPECT_FALSE(log().contains("bellow zero"));
}

TEST_F(EnemyPool, EarlyRecycledObjectIsNotToldItsOldRoadIsGone) {
    clRoadManager* roads = clRoadManager::GetInstance();
    // Selects the road block that the next activation attaches to: block 0 for the first life,
    // block 3 for the second.
    clRoadManager::spawningRoadBlockIndex = 0;
    const int id = dispenser()->SpawnEnemy(clEnemyFactory::cENEMY_A);
    clEnemyBase* zombie = factory()->GetEnemy(id);
    zombie->StartEnemy(engine::Vec3{5, 0, 10}, 0);
    EXPECT_EQ(roads->GetBlock(0)->AttachedCount(), 1);
    zombie->Kill();  // shot before its block comes round
    clRoadManager::spawningRoadBlockIndex = 3;
    ASSERT_EQ(dispenser()->SpawnEnemy(clEnemyFactory::cENEMY_A), id);
    zombie->StartEnemy(engine::Vec3{5, 0, 100}, 0);
    // Taken after the second start. If it is unchanged at the end, the second activation is still
    // the one running.
    const int guid = zombie->GUID;
    // Block 0 passes its death depth first; the zombie now rides block 3.
    for (int i = 0; i < 600 && roads->GetBlock(0)->AttachedCount() > 0; ++i) frames(1);
    // The wait above is capped at 600 frames, so a block that never lets go fails here instead of
    // hanging the test.
    EXPECT_EQ(roads->GetBlock(0)->AttachedCount(), 0);
    EXPECT_FALSE(zombie->isAvailable);
    EXPECT_EQ(zombie->GUID, guid);
    EXPECT_EQ(zombie->node().parent(), roads->GetBlock(3)->enemyPivot);
}

// One object to place. State 0 is what the search accepts as started, and slot may also name a
// hazard, which the search has to pass over.
struct ZombieAt {
    int slot;
    float x, z;
    int state = 0;
    bool dying = false;
};
// The depth comes before the lane position, as in GetNearestZombieAhead_Z, so "0, 5" in a row
// means a player at z 0 and x 5.
struct NearestCase {
    const char* name;
    std::vector<ZombieAt> zombies;
    float playerZ, playerX;
    int expected;  // index into `zombies`, -1 for none
};

TEST_F(EnemyPool, NearestZombieAheadTable) {
    // In the first row the zombie at x 5, z 15 beats the one at x 12, z 10 because it shares the
    // player's lane. In the tie row both stand at x 12, z 10, and slot 7 wins over slot 14
    // although it was spawned second.
    const NearestCase cases[] = {
        {"in lane wins over nearer off lane", {{3, 5, 15}, {3, 12, 10}}, 0, 5, 0},
        {"nearest in lane", {{3, 5, 20}, {3, 6, 12}}, 0, 5, 1},
        {"exactly at the player's depth counts", {{3, 12, 0}}, 0, 5, 0},
        {"slightly behind does not", {{3, 12, -0.01f}}, 0, 5, -1},
        {"dying and not started are skipped", {{3, 5, 5, 0, true}, {7, 5, 6, 3}, {13, 5, 30}}, 0, 5, 2},
        {"earlier slot wins ties", {{14, 12, 10}, {7, 12, 10}}, 0, 5, 1},
        {"hazards are never aimed at", {{4, 5, 10}, {6, 5, 10}}, 0, 5, -1},
        {"no zombies", {}, 0, 5, -1},
    };
    for (const NearestCase& c : cases) {
        // Without this, zombies from the previous row would still be standing and could be found
        // instead.
        factory()->mParkAll();
        std::vector<int> ids;
        for (const ZombieAt& z : c.zombies) {
            const int id = dispenser()->SpawnEnemy(z.slot);
            ASSERT_NE(id, -1);
            clEnemyBase* e = factory()->GetEnemy(id);
            e->StartEnemy(engine::Vec3{z.x, 0, z.z}, 0);
            // Set after StartEnemy, so the row's values are the ones the search sees.
            e->currentState = z.state;
            e->willDie = z.dying;
            ids.push_back(id);
        }
        const int found = factory()->GetNearestZombieAhead_Z(c.playerZ, c.playerX);
        // The table gives a place in its own list, and ids turns that into a pool index. -1 is
        // handled first because casting it to size_t would index far outside the vector.
        EXPECT_EQ(found, c.expected == -1 ? -1 : ids[static_cast<std::size_t>(c.expected)]) << c.name;
    }
}

// A pool built from a scene setting with a broken template, a missing one, an empty slot and
// a count list longer than the template list.
class BrokenPool : public testing_run::RunFixture {};

TEST_F(BrokenPool, SlotRangesFollowWhatWasReallyBuilt) {
    runtime.templates().add("Test/Plain", [](engine::Scene& scene) { return scene.createNode("Plain"); });
    engine::Node* node = runtime.scene().createNode("Factory");
    auto* pool = node->addComponent<clEnemyFactory>();
    pool->enemyPrefabs = {"Enemies/Coin", "Test/Plain", "Enemies/Enemy_A", "Test/Missing", "Enemies/Enemy_B"};
    // Slot 1 builds bare nodes and slot 3 has no template, so both end up empty; slot 2 asks for
    // none. That leaves 2 coins and 2 of Enemy_B, 4 in all, with starts 0, 2, 2, 2, 2. The sixth
    // count, 9, has no template to go with.
    pool->enemyTypeCacheCount = {2, 3, 0, 2, 2, 9};
    pool->Init();
    EXPECT_TRUE(log().contains("5 templates but 6 cache counts"));
    // One error for the slot, although three copies were asked for.
    EXPECT_EQ(log().countContaining("ERROR: Unable to create enemy Type with index: 1"), 1);
    EXPECT_EQ(log().countContaining("ERROR: Unable to create enemy Type with index: 3"), 1);
    EXPECT_EQ(pool->mEnemyCount(), 4);
    const std::vector<int> starts{0, 2, 2, 2, 2};
    EXPECT_EQ(pool->enemyTypeStartingIndexes, starts);
    EXPECT_EQ(pool->mSlotSize(1), 0);
    EXPECT_EQ(pool->GetEnemyOfTypeIndex(1), -1);
    EXPECT_EQ(pool->GetEnemyOfTypeIndex(2), -1);
    EXPECT_EQ(pool->GetEnemyOfTypeIndex(4), 2);
    EXPECT_EQ(pool->GetEnemy(2)->factoryType, 4);
    EXPECT_EQ(pool->GetEnemy(3)->id, 3);
    frames(1);
    EXPECT_EQ(node->children().size(), 4u);  // the plain copies went again
}

}  // namespace
