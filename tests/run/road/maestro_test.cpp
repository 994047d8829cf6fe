/*
 * Checks the ladder of nodes on which enemies are placed, and how its maestro follows the run.
 * Each Ladder test calls start() first, which loads the patterns, builds road and engine and lets
 * 40 frames pass; a test then either calls Process() by hand on statics it has just set, or drives
 * whole frames. BrokenLadder builds for itself, because its faulty step template has to be
 * registered before the engine exists.
 */
#include "run/road/maestro.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/generic_holder.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/world_text.h"
#include "run/enemies/enemy_base.h"
#include "run/road/node.h"
#include "run/road/step.h"
#include "run/run_fixture.h"
#include "ui/menu_position_component.h"

namespace {

// A row has one character per lane, so the two EASY patterns put their z in lane 3 and lane 0; the
// other blocks hold empty rows.
const char* kOneZombieLibrary =
    "shamble-patterns 1\nblock EASY\npattern a\n row ...z...\nend\npattern b\n row z......\nend\n"
    "block MEDIUM\npattern m\n row .......\nend\nblock HARD\npattern h\n row .......\nend\n"
    "block COINS\npattern c\n row .......\nend\nblock TUTORIAL\npattern t\n row .......\nend\n";

class Ladder : public testing_run::RunFixture {
protected:
    void start() {
        clPatternDefs::mSetPatternData(testing_run::library(kOneZombieLibrary, true));
        buildRoad();
        buildEngine();
        frames(40);
    }
};

TEST_F(Ladder, NodeIndexesMapRowsAndLanesToPlaces) {
    start();
    struct Case {
        int index, step, lane;
    };
    // An index is step times 7 plus lane: 31 is step 4, lane 3 (4 * 7 + 3), and 62, at step 8,
    // lane 6, is the last of the 63 nodes.
    for (const Case& c : {Case{0, 0, 0}, Case{6, 0, 6}, Case{7, 1, 0}, Case{31, 4, 3}, Case{62, 8, 6}}) {
        EXPECT_EQ(clMaestro::GetNodeIndex(c.step, c.lane), c.index);
        clNode* node = ladder()->GetNode(c.index);
        ASSERT_NE(node, nullptr) << c.index;
        EXPECT_EQ(node->worldId, c.index);
        EXPECT_EQ(node->localId, c.lane);
        EXPECT_EQ(node->node().parent()->getComponent<clStep>()->id, c.step);
        const engine::Vec3 p = node->node().transform().position();
        EXPECT_FLOAT_EQ(p.z, 110.0f + 2.0f * static_cast<float>(c.step)) << c.index;
        EXPECT_FLOAT_EQ(p.x, clMaestro::GetLaneX(c.lane)) << c.index;
    }
    EXPECT_EQ(ladder()->GetNode(-1), nullptr);
    EXPECT_EQ(ladder()->GetNode(63), nullptr);
    EXPECT_EQ(ladder()->stepsArray[8]->node().name(), "Step 8");
}

TEST(LaneOfX, NearestLaneCentreAndTheOuterLanesPastTheRoad) {
    struct Case {
        float x;
        int lane;
    };
    // Lane 0 gives way to lane 1 between -5.1 and -4.9, and an x far off the road, such as 40 or
    // -40, clamps to the outer lane on that side.
    for (const Case& c : {Case{-9.0f, 0}, Case{-7.0f, 0}, Case{-5.1f, 0}, Case{-4.9f, 1}, Case{0.4f, 2}, Case{5.0f, 3},
                          Case{10.2f, 4}, Case{15.5f, 6}, Case{19.0f, 6}, Case{40.0f, 6}, Case{-40.0f, 0}}) {
        EXPECT_EQ(clMaestro::GetLaneOfX(c.x), c.lane) << c.x;
    }
    for (int lane = 0; lane < clMaestro::NODES_PER_STEP; ++lane) EXPECT_EQ(clMaestro::GetLaneOfX(clMaestro::GetLaneX(lane)), lane);
}

TEST_F(Ladder, PatternsLoadOnEverySecondRecycledBlockAboveTwentyMetres) {
    start();
    struct Case {
        int meters;
        int flags;
        int loads;
    };
    // Of five flags the second and fourth load, hence 2, while a lone flag loads nothing; 20 m is
    // still too near however many flags come.
    for (const Case& c : {Case{21, 1, 0}, Case{21, 2, 1}, Case{21, 5, 2}, Case{20, 4, 0}, Case{5, 2, 0}}) {
        // The counter carries over between calls, so clearing it keeps one case's odd flag out of
        // the next.
        ladder()->emptyRoadCounter = 0;
        const int before = dispenser()->pPatternsPlaced;
        for (int i = 0; i < c.flags; ++i) {
            clJumper::metersCount = c.meters;
            clMaestro::roadBlockSpawnFlag = true;
            ladder()->Process();
            EXPECT_FALSE(clMaestro::roadBlockSpawnFlag);
        }
        EXPECT_EQ(dispenser()->pPatternsPlaced - before, c.loads) << c.meters << " m, " << c.flags << " flags";
    }
}

TEST_F(Ladder, MetersTextChangesOnlyWithTheValue) {
    start();
    auto* text = dynamic_cast<engine::WorldText*>(ladder()->txtMeters.get());
    ASSERT_NE(text, nullptr);
    clJumper::metersCount = 42;
    ladder()->Process();
    EXPECT_EQ(text->text, "42");
    // A marker that a rewrite would replace with 42.
    text->text = "x";
    ladder()->Process();
    EXPECT_EQ(text->text, "x");  // not rewritten while the value stands
    // A lower value counts as a change too.
    clJumper::metersCount = 41;
    ladder()->Process();
    EXPECT_EQ(text->text, "41");
}

TEST_F(Ladder, OutOfLadderNodesAreSkippedAndTheObjectReturned) {
    start();
    for (int bad : {-1, 63, 1000}) {
        const int id = dispenser()->SpawnEnemy(clEnemyFactory::cENEMY_A);
        EXPECT_FALSE(ladder()->PlaceEnemyAtNode(id, bad, 0)) << bad;
        factory()->GetEnemy(id)->Kill();
    }
    // This -1 is the object's id, not the node; it is refused without the ladder warning, so the
    // count below stays at the three bad nodes.
    EXPECT_FALSE(ladder()->PlaceEnemyAtNode(-1, 3, 0));
    EXPECT_EQ(dispenser()->enemyCount, 0);
    EXPECT_EQ(log().countContaining("WARNING: Node index out of the ladder"), 3);
}

TEST_F(Ladder, DispenserHaltsInTheFrameTheRunnerIsDoomed) {
    start();
    runner()->NotifyEnemyOfContact(1.0f, clEnemyFactory::cENEMY_A);
    frames(1);
    EXPECT_EQ(ladder()->currentState, clMaestro::STATE_WAIT_PLAYER_GONE);
    EXPECT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_WAVE_HALT);
    EXPECT_FALSE(ladder()->metersShown);
    // The counter springs out of view rather than vanishing.
    clMenuPositionComponent* pivot = ladder()->metersPivot.get();
    ASSERT_NE(pivot, nullptr);
    const float shown = pivot->transform().localPosition().y;
    frames(2);
    const float moving = pivot->transform().localPosition().y;
    EXPECT_NE(moving, shown);
    // A jump straight to the hidden place would make both distances equal.
    EXPECT_LT(std::fabs(moving - shown), std::fabs(pivot->hiddenPosition.y - shown));
    // With the 3 frames already run this makes 126, or 2.1 s, just past the fall.
    frames(123);  // the runner falls for 2 s
    EXPECT_NEAR(pivot->transform().localPosition().y, pivot->hiddenPosition.y, 0.05f);
    EXPECT_EQ(ladder()->currentState, clMaestro::STATE_GAME_OVER);
    EXPECT_EQ(run()->currentState, clEngine::STATE_DEAD);
}

class BrokenLadder : public testing_run::RunFixture {};

TEST_F(BrokenLadder, AStepWithoutItsComponentStopsTheBuildAndPlacementSkipsTheGap) {
    int built = 0;
    runtime.templates().add("Run/Step", [&built](engine::Scene& scene) {
        engine::Node* node = scene.createNode("Step");
        // The count starts at 0, so steps 0 to 3 come out whole, which gives 4 * 7 = 28 nodes, 0
        // to 27.
        if (built++ >= 4) return node;  // the fifth step has lost its component
        auto* step = node->addComponent<clStep>();
        for (int lane = 0; lane < 7; ++lane) {
            step->nodeArray[static_cast<std::size_t>(lane)] = scene.createNode("Node", node)->addComponent<clNode>();
        }
        return node;
    });
    clPatternDefs::mSetPatternData(testing_run::library(kOneZombieLibrary, true));
    buildRoad();
    buildEngine();
    frames(40);
    EXPECT_EQ(log().countContaining("ERROR: Unable to step at index: 4"), 1);
    EXPECT_EQ(ladder()->stepsBuilt, 4);
    EXPECT_NE(ladder()->GetNode(27), nullptr);
    EXPECT_EQ(ladder()->GetNode(28), nullptr);
    const int id = dispenser()->SpawnEnemy(clEnemyFactory::cENEMY_A);
    // Node 30 is within the ladder's range but belongs to the unbuilt step 4 (4 * 7 + 2); the
    // refusal leaves the object usable, so the same id still goes onto node 3.
    EXPECT_FALSE(ladder()->PlaceEnemyAtNode(id, 30, 0));
    EXPECT_TRUE(ladder()->PlaceEnemyAtNode(id, 3, 0));
}

}  // namespace
