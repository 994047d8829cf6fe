/*
 * Checks the ring of five road blocks, which scroll towards negative z, jump back to the far end
 * at the death line, tell the objects riding them and vary their dressing. SetUp builds the road
 * alone and runs one frame, so scrolling is already on when a test begins; most tests then place a
 * block by hand or set the shared scroll factor to get a known movement. The engine is built only
 * where a real object from the factory must ride a block.
 */
#include "run/road/road_manager.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/generic_holder.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/road_object.h"
#include "run/road/road_block.h"
#include "run/run_fixture.h"
#include "ui/quality_manager.h"

namespace {

// Counts the calls and, like a kind that respawns, attaches itself to its block again.
class Reattacher final : public clEnemyBase {
public:
    void StartEnemy(int, int) override {}
    void StartEnemy(const engine::Vec3&, int) override {}
    void KillFX() override {}
    void PauseAnimations() override {}
    void UnPauseAnimations() override {}
    // Attaches while the block is still walking its list; with block left null it only counts.
    void ParentRoadIsGone() override {
        ++gone;
        if (block) block->AttachEnemy(this);
    }
    clRoadBlock* block = nullptr;
    int gone = 0;
};

class Road : public testing_run::RunFixture {
protected:
    void SetUp() override {
        buildRoad();
        frames(1);  // first frame: the blocks dress themselves and scrolling starts
        roads = clRoadManager::GetInstance();
    }
    clRoadBlock* block(int id) { return roads->GetBlock(id); }
    float depth(int id) { return block(id)->node().transform().localPosition().z; }
    clRoadManager* roads = nullptr;
};

TEST_F(Road, RingIsLaidOutAndRecyclesCarryingTheOvershoot) {
    EXPECT_FLOAT_EQ(clRoadManager::roadBirthZ, 105.0f);
    EXPECT_FLOAT_EQ(clRoadManager::roadDeathZ, -45.0f);
    EXPECT_EQ(block(4)->node().name(), "Road 4");
    // The ring is 105 - (-45) = 150 units long, so -44 moved by 3 reaches -47 and comes back at
    // 103; landing exactly on -45 already recycles.
    struct Case {
        float from, step, expected;
    };
    // Speed chosen so one frame moves the block exactly `step` units.
    for (const Case& c : {Case{-44.0f, 3.0f, 103.0f}, Case{-44.0f, 1.0f, 105.0f}, Case{-43.0f, 1.5f, -44.5f}, Case{10.0f, 3.0f, 7.0f}}) {
        block(2)->node().transform().setLocalPosition({0, 0, c.from});
        clEngine::scrollFactor = c.step / (14.0f / 60.0f);
        for (int id : {0, 1, 3, 4}) block(id)->StopScrolling();
        frames(1);
        EXPECT_NEAR(depth(2), c.expected, 1e-3f) << c.from << " by " << c.step;
    }
}

TEST_F(Road, RecycledBlockTellsItsObjectsAndBecomesTheSpawningBlock) {
    buildEngine();
    frames(1);
    // StartEnemy attaches an object to the spawning block, so block 1 has to be chosen before the
    // object starts.
    clRoadManager::spawningRoadBlockIndex = 1;
    // A crate off the runner's lane: it just rides the block (a zombie would walk off to the runner).
    const int id = dispenser()->SpawnEnemy(clEnemyFactory::cCOIN);
    clEnemyBase* zombie = factory()->GetEnemy(id);
    zombie->StartEnemy(engine::Vec3{-7, 0, 40}, 0);
    ASSERT_EQ(block(1)->AttachedCount(), 1);
    clMaestro::roadBlockSpawnFlag = false;
    clEngine::scrollFactor = 1.2f;
    int guard = 0;
    while (!zombie->isAvailable && guard++ < 2000) frames(1);
    EXPECT_EQ(clRoadManager::spawningRoadBlockIndex, 1);
    EXPECT_EQ(block(1)->AttachedCount(), 0);
    // One frame moves a block 16.8 / 60 = 0.28 units, so 0.3 allows for the overshoot of a single
    // frame.
    EXPECT_NEAR(depth(1), clRoadManager::roadBirthZ, 0.3f);  // told in the very frame of the recycle
    EXPECT_EQ(zombie->node().parent(), &factory()->node());
}

TEST_F(Road, ABlockTakesAboutNineSecondsFromBirthToRecycle) {
    clEngine::scrollFactor = 1.2f;
    block(4)->node().transform().setLocalPosition({0, 0, clRoadManager::roadBirthZ});
    int frameCount = 0;
    float last = depth(4);
    // Depth falls until the recycle lifts it, so the first rise ends the count; 150 units at 14 *
    // 1.2 = 16.8 a second take about 8.93 s.
    while (depth(4) <= last && frameCount < 2000) {
        last = depth(4);
        frames(1);
        ++frameCount;
    }
    EXPECT_NEAR(static_cast<float>(frameCount) / 60.0f, 150.0f / 16.8f, 0.05f);
}

TEST_F(Road, AStallMovesTheRoadNoMoreThanAClampedStep) {
    clEngine::scrollFactor = 1.2f;
    // The clock clamps a stalled frame, but a time scale above one takes the scaled frame past
    // that again: the road holds its own step to one clamped frame, whatever the scale.
    struct Case {
        float scale;
        double rawSeconds;
        float seconds;  // of road movement
    };
    // The third case is an ordinary frame at triple scale, 0.05 s: it lies within the limit and
    // must move the road its full 0.84 units.
    for (const Case& c : {Case{1.0f, 5.0, engine::Time::kMaxFrameStep}, Case{3.0f, 5.0, engine::Time::kMaxFrameStep},
                          Case{3.0f, 1.0 / 60.0, 3.0f / 60.0f}, Case{1.0f, 1.0 / 60.0, 1.0f / 60.0f}}) {
        runtime.time().setTimeScale(c.scale);
        block(3)->node().transform().setLocalPosition({0, 0, 50.0f});
        runtime.step(c.rawSeconds);
        EXPECT_NEAR(50.0f - depth(3), 16.8f * c.seconds, 1e-3f) << c.scale << " " << c.rawSeconds;
    }
}

TEST_F(Road, AnObjectThatReattachesWhileTheListIsWalkedIsKept) {
    engine::Node* n = runtime.scene().createNode("Reattacher");
    auto* kind = n->addComponent<Reattacher>();
    kind->isAvailable = false;
    kind->block = block(0);
    block(0)->AttachEnemy(kind);
    // Only 0.1 short of the death line, so the next frame recycles the block.
    block(0)->node().transform().setLocalPosition({0, 0, -44.9f});
    frames(1);
    // One call although the object is back on the list mid-walk: the walk does not visit the new
    // entry.
    EXPECT_EQ(kind->gone, 1);
    EXPECT_EQ(block(0)->AttachedCount(), 1);
}

TEST_F(Road, ListHoldsAWholeLadderOfObjects) {
    engine::Node* n = runtime.scene().createNode("Many");
    auto* kind = n->addComponent<Reattacher>();
    // A whole ladder is 9 steps of 7 lanes, 63 objects; one more still fits and the 65th is
    // refused with a warning. The list does not filter duplicates, so a single object is enough to
    // fill it.
    for (int i = 0; i < 63; ++i) EXPECT_TRUE(block(1)->AttachEnemy(kind));
    EXPECT_TRUE(block(1)->AttachEnemy(kind));
    EXPECT_FALSE(block(1)->AttachEnemy(kind));
    EXPECT_EQ(log().countContaining("WARNING: Road block enemy list is full"), 1);
    // This object has no block set, so nothing reattaches and the list ends empty.
    roads->GameOverEvent();
    EXPECT_EQ(block(1)->AttachedCount(), 0);
}

TEST_F(Road, DressingFollowsTheModesAndTheQuality) {
    clRoadManager::noFencesMode = true;
    clQualityManager::SetQuality(false);
    for (int i = 0; i < 20; ++i) {
        std::vector<bool> rubbleBefore;
        for (engine::Node* r : block(2)->rubbleArray) rubbleBefore.push_back(r->activeSelf());
        block(2)->Randomize();
        int roadsOn = 0;
        for (engine::Node* r : block(2)->roadsArray) roadsOn += r->activeSelf() ? 1 : 0;
        EXPECT_EQ(roadsOn, 1);
        for (engine::Node* f : block(2)->fencesArray) EXPECT_FALSE(f->activeSelf());
        for (engine::Node* b : block(2)->buildingsArray) EXPECT_FALSE(b->activeSelf());
        // Under these two settings the rubble stays as the earlier dressing left it.
        for (std::size_t k = 0; k < rubbleBefore.size(); ++k) EXPECT_EQ(block(2)->rubbleArray[k]->activeSelf(), rubbleBefore[k]);
    }
    clRoadManager::noFencesMode = false;
    clQualityManager::SetQuality(true);
    block(2)->Randomize();
    int fencesOn = 0;
    for (engine::Node* f : block(2)->fencesArray) fencesOn += f->activeSelf() ? 1 : 0;
    EXPECT_EQ(fencesOn, 1);
}

TEST_F(Road, ScrollingFollowsStartAndStop) {
    roads->StopScrolling();
    EXPECT_EQ(clRoadManager::scrollSpeed, 0.0f);
    const float before = depth(0);
    frames(10);
    // Exact equality is meant: a stopped road must not creep at all.
    EXPECT_EQ(depth(0), before);
    roads->StartScrolling();
    EXPECT_EQ(clRoadManager::scrollSpeed, clRoadManager::cDEFAULT_ROAD_SCROLL_SPEED);
    frames(1);
    EXPECT_LT(depth(0), before);
}

}  // namespace
