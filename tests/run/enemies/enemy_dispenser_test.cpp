#include "run/enemies/enemy_dispenser.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/generic_holder.h"
#include "engine/node.h"
#include "run/enemies/enemy_base.h"
#include "run/road/maestro.h"
#include "run/road/node.h"
#include "core/game_data.h"
#include "run/combat_fixture.h"
#include "run/run_fixture.h"

namespace {

using Defs = clPatternDefs;

// Four easy, three medium, two hard, two crate and two tutorial patterns, one zombie each
// (in a lane that names the pattern), so forty requests fit the pool.
const char* kSmallLibrary =
    "shamble-patterns 1\n"
    "block EASY\n"
    "pattern e0\n row z......\nend\npattern e1\n row .z.....\nend\npattern e2\n row ..z....\nend\npattern e3\n row ...z...\nend\n"
    "block MEDIUM\n"
    "pattern m0\n row ....z..\nend\npattern m1\n row .....z.\nend\npattern m2\n row ......z\nend\n"
    "block HARD\n"
    "pattern h0\n row z.....z\nend\npattern h1\n row .z...z.\nend\n"
    "block COINS\n"
    "pattern c0\n row ..z.z..\nend\npattern c1\n row ...z...\n row .......\nend\n"
    "block TUTORIAL\n"
    "pattern t0\n row z......\n row .z.....\n row ..z....\nend\npattern t1\n row ...z...\nend\n";

class Dispenser : public testing_run::RunFixture {
protected:
    void start(const std::string& text = kSmallLibrary) {
        clPatternDefs::mSetPatternData(testing_run::library(text, true));
        buildRoad();
        buildEngine();
        frames(40);  // past the 0.5 s start: pattern mode is on
        ASSERT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_ACTIVE);
        // The road waits for the test's requests, not for recycled blocks.
        ladder()->currentState = clMaestro::STATE_GAME_OVER;
    }
    // Returns every pooled object to the pool, as the road would when its blocks recycle.
    void clearRoad() {
        for (int i = 0; i < factory()->mEnemyCount(); ++i) {
            clEnemyBase* e = factory()->GetEnemy(i);
            if (!e->isAvailable) e->ParentRoadIsGone();
        }
    }
};

TEST_F(Dispenser, FortyRequestsWalkPhasesCratesAndSpeed) {
    start();
    dispenser()->bossPhaseEnabled = false;  // the boss would take the 31st request
    // Types as placed, request by request: the opening pattern, the short easy block ends at
    // its fourth entry, the medium list of three, then the hard list over and over; a crate
    // pattern after the 3rd pattern and every 2 after that.
    std::string expectedTypes = "EEECEMCMMCHHC";
    while (expectedTypes.size() < 40) expectedTypes += "HHC";
    const float expectedSpeedAfter[16] = {1.2f, 1.2f, 1.2f, 1.2f, 1.3f, 1.3f, 1.3f, 1.3f,
                                          1.3f, 1.4f, 1.4f, 1.4f, 1.6f, 1.6f, 1.6f, 1.8f};
    std::set<int> mediumSeen;
    for (int r = 0; r < 40; ++r) {
        const int type = dispenser()->patternType;
        const int index = dispenser()->patternIndex;
        const char letter = "EMHCT"[type];
        EXPECT_EQ(letter, expectedTypes[static_cast<std::size_t>(r)]) << "request " << r + 1;
        EXPECT_TRUE(dispenser()->EvaluateNextPatternReadyToLoad());
        EXPECT_EQ(dispenser()->enemyCount, 1 + (type == Defs::HARD || (type == Defs::COINS && index == 0) ? 1 : 0))
            << "request " << r + 1;
        if (r == 0) {
            EXPECT_EQ(index, 0);  // the gentle opening
        }
        if (type == Defs::EASY && r > 0) {
            EXPECT_NE(index, 0) << "the opening pattern came back";
        }
        if (type == Defs::MEDIUM) {
            EXPECT_TRUE(mediumSeen.insert(index).second);
        }
        const float expectedSpeed = r < 16 ? expectedSpeedAfter[r] : 1.8f + 0.2f * static_cast<float>((r - 15) / 3);
        EXPECT_NEAR(clEngine::scrollFactor, expectedSpeed, 1e-4f) << "request " << r + 1;
        clearRoad();
    }
    EXPECT_EQ(mediumSeen.size(), 3u);
    EXPECT_EQ(dispenser()->pPatternsPlaced, 40);
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(Dispenser, RequestsOutsideTheActiveStateAreRefused) {
    start();
    for (int state : {clEnemyDispenser::STATE_IDLE, clEnemyDispenser::STATE_WAVE_HALT, clEnemyDispenser::STATE_ACTIVE_BOSS,
                      clEnemyDispenser::STATE_GAME_OVER}) {
        dispenser()->currentState = state;
        EXPECT_FALSE(dispenser()->EvaluateNextPatternReadyToLoad()) << state;
        EXPECT_EQ(dispenser()->enemyCount, 0) << state;
    }
}

TEST_F(Dispenser, BadLoadsKeepTheLastGoodPattern) {
    start();
    dispenser()->LoadPattern(Defs::MEDIUM, 1);
    struct Bad {
        int type, index;
        const char* message;
    };
    const Bad bad[] = {{Defs::EASY, -1, "ERROR: Attempt to get a pattern index out of range. List: EASY index: -1"},
                       {Defs::HARD, 2, "ERROR: Attempt to get a pattern index out of range. List: HARD index: 2"},
                       {7, 0, "ERROR: Unknown pattern type"},
                       {-3, 0, "ERROR: Unknown pattern type"}};
    for (const Bad& b : bad) {
        dispenser()->LoadPattern(static_cast<Defs::ePatternType>(b.type), b.index);
        EXPECT_TRUE(log().contains(b.message)) << b.message;
        EXPECT_EQ(dispenser()->patternType, Defs::MEDIUM) << b.message;
        EXPECT_EQ(dispenser()->patternIndex, 1) << b.message;
    }
    EXPECT_TRUE(dispenser()->EvaluateNextPatternReadyToLoad());
    EXPECT_EQ(dispenser()->pObjectsPlaced, 1);
}

TEST_F(Dispenser, ExhaustedSlotLeavesItsLaneEmptyOnly) {
    start("shamble-patterns 1\nblock EASY\npattern a\n row tttt...\nend\npattern b\n row .......\nend\n"
          "block MEDIUM\npattern m\n row .......\nend\nblock HARD\npattern h\n row .......\nend\n"
          "block COINS\npattern c\n row .......\nend\nblock TUTORIAL\npattern t\n row .......\nend\n");
    EXPECT_TRUE(dispenser()->EvaluateNextPatternReadyToLoad());
    EXPECT_EQ(dispenser()->pObjectsPlaced, factory()->mSlotSize(clEnemyFactory::cENEMY_J));
    EXPECT_EQ(log().countContaining("WARNING: Requested enemy with type id: 12 could not be spwaned at the pattern request!"),
              4 - factory()->mSlotSize(clEnemyFactory::cENEMY_J));
}

TEST_F(Dispenser, OneEasyPatternDoesNotHangTheRedraw) {
    start("shamble-patterns 1\nblock EASY\npattern only\n row ...z...\nend\n"
          "block MEDIUM\npattern m\n row .......\nend\nblock HARD\npattern h\n row .......\nend\n"
          "block COINS\npattern c\n row .......\nend\nblock TUTORIAL\npattern t\n row .......\nend\n");
    for (int r = 0; r < 6; ++r) EXPECT_TRUE(dispenser()->EvaluateNextPatternReadyToLoad());
    EXPECT_EQ(dispenser()->pPatternsPlaced, 6);
}

TEST_F(Dispenser, EmptyLibraryPlacesNothing) {
    start("shamble-patterns 1\n");
    for (int r = 0; r < 5; ++r) dispenser()->EvaluateNextPatternReadyToLoad();
    EXPECT_EQ(dispenser()->pObjectsPlaced, 0);
    EXPECT_EQ(dispenser()->enemyCount, 0);
}

TEST_F(Dispenser, RunWideValuesStartFreshEveryRun) {
    start();
    clEnemyDispenser::bossCount = -5;
    clEnemyDispenser::bossType = 3;
    clEnemyDispenser::coinPatternTarget = 7;
    dispenser()->Init();
    EXPECT_EQ(clEnemyDispenser::bossCount, 30);
    EXPECT_EQ(clEnemyDispenser::bossType, -1);
    EXPECT_EQ(clEnemyDispenser::coinPatternTarget, 0);
    dispenser()->StartPatternMode();
    EXPECT_EQ(clEnemyDispenser::coinPatternTarget, 3);
}

TEST_F(Dispenser, BossPhaseRunsWhenItsSwitchIsOn) {
    start();
    dispenser()->bossPhaseEnabled = true;
    clEnemyDispenser::bossCount = 1;
    EXPECT_TRUE(dispenser()->EvaluateNextPatternReadyToLoad());  // counts down to 0
    clearRoad();
    EXPECT_FALSE(dispenser()->EvaluateNextPatternReadyToLoad());  // the boss instead of a pattern
    EXPECT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_ACTIVE_BOSS);
    EXPECT_TRUE(clRoadManager::noPropsMode);
    EXPECT_EQ(clEnemyDispenser::bossCount, 40);
    clearRoad();
    for (int i = 0; i < factory()->mEnemyCount(); ++i) {
        clEnemyBase* e = factory()->GetEnemy(i);
        if (!e->isAvailable) e->Kill();  // the boss is gone
    }
    dispenser()->Process();
    EXPECT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_ACTIVE);
    EXPECT_EQ(dispenser()->mode, clEnemyDispenser::MODE_SEQUENCE);
    EXPECT_FALSE(clRoadManager::noPropsMode);
    // The after-boss sequence names crate pattern 3, which this library lacks: logged, skipped.
    for (int r = 0; r < 3; ++r) EXPECT_TRUE(dispenser()->EvaluateNextPatternReadyToLoad());
    EXPECT_TRUE(log().contains("ERROR: SEQUENCE - Attempt to get a pattern index out of range. List: COINS index: 3"));
    EXPECT_EQ(dispenser()->mode, clEnemyDispenser::MODE_PATTERN);
}

TEST_F(Dispenser, TutorialPlacesInOrderRowsFarthestFirstThenHalts) {
    clEngine::tutorialModeActive = true;
    start();
    ASSERT_EQ(dispenser()->mode, clEnemyDispenser::MODE_TUTORIAL);
    std::vector<engine::Vec3> nodes;
    for (int n : {2, 8, 14}) nodes.push_back(ladder()->GetNode(n)->node().transform().position());
    EXPECT_TRUE(dispenser()->EvaluateNextPatternReadyToLoad());
    // t0 stores (z......, .z....., ..z....): the first lands on row 2, the last on row 0, and
    // rows are placed nearest first, so the pool hands out node 2, then 8, then 14.
    std::vector<engine::Vec3> placed;
    for (int i = 0; i < factory()->mEnemyCount(); ++i) {
        clEnemyBase* e = factory()->GetEnemy(i);
        if (!e->isAvailable) placed.push_back(e->node().transform().position());
    }
    ASSERT_EQ(placed.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(placed[i].x, nodes[i].x, 1e-4f);
        EXPECT_NEAR(placed[i].z, nodes[i].z, 1e-4f);
    }
    EXPECT_TRUE(dispenser()->EvaluateNextPatternReadyToLoad());
    EXPECT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_WAVE_HALT);
    EXPECT_FALSE(dispenser()->EvaluateNextPatternReadyToLoad());
    dispenser()->Process();
    EXPECT_FALSE(dispenser()->waveIsCleared);
    clearRoad();
    dispenser()->Process();
    EXPECT_TRUE(dispenser()->waveIsCleared);
}

// A pattern drawn around a lane stands over by the lanes its middle column moves; columns pushed
// off the road are left out (and not counted), and the next pattern is placed as written.
TEST_F(Dispenser, APatternDrawnAroundALaneStandsOverAndDropsWhatLeavesTheRoad) {
    struct Case {
        int around;
        std::multiset<int> lanes;  // t0's z......, .z....., ..z.... once placed
    };
    for (const Case& c : {Case{3, {0, 1, 2}}, Case{1, {0}}, Case{5, {2, 3, 4}}, Case{6, {3, 4, 5}}, Case{0, {}}}) {
        SCOPED_TRACE(c.around);
        clEngine::tutorialModeActive = true;
        start();
        EXPECT_TRUE(dispenser()->mPlaceNextPatternAround(c.around));
        std::multiset<int> lanes;
        for (int i = 0; i < factory()->mEnemyCount(); ++i) {
            clEnemyBase* e = factory()->GetEnemy(i);
            if (!e->isAvailable) lanes.insert(clMaestro::GetLaneOfX(e->node().transform().position().x));
        }
        EXPECT_EQ(lanes, c.lanes);
        EXPECT_EQ(dispenser()->enemyCount, static_cast<int>(c.lanes.size()));
        EXPECT_EQ(dispenser()->pObjectsPlaced, static_cast<int>(c.lanes.size()));
        clearRoad();
        // t1's one zombie, as written: the middle lane.
        EXPECT_TRUE(dispenser()->EvaluateNextPatternReadyToLoad());
        std::vector<float> xs;
        for (int i = 0; i < factory()->mEnemyCount(); ++i) {
            clEnemyBase* e = factory()->GetEnemy(i);
            if (!e->isAvailable) xs.push_back(e->node().transform().position().x);
        }
        ASSERT_EQ(xs.size(), 1u);
        EXPECT_NEAR(xs[0], clMaestro::GetLaneX(3), 1e-4f);
        clearRoad();
    }
}

TEST_F(Dispenser, TestingIndexPinsEveryLoadAndThePhase) {
    start();
    dispenser()->testPatternIndex = 1;
    dispenser()->DEBUG_START_AT_PATTERN = 1;
    for (int r = 0; r < 12; ++r) {
        dispenser()->EvaluateNextPatternReadyToLoad();
        EXPECT_EQ(dispenser()->patternIndex, 1);
        EXPECT_EQ(dispenser()->shuffleDifficultyIndex, 0);
        clearRoad();
    }
    EXPECT_TRUE(log().contains("WARNING: Testing pattern index: 1"));
}

}  // namespace

namespace {

// The boss phase on a run with its sound manager: the boss music while the boss is on the road,
// the run's music again after it, and the ammunition box every 15 s in between.
class BossPhase : public testing_run::CombatFixture {
protected:
    void SetUp() override {
        testing_run::CombatFixture::SetUp();  // its quiet library places nothing
    }
    void startBoss() {
        clEnemyDispenser::bossCount = 0;
        ASSERT_FALSE(dispenser()->EvaluateNextPatternReadyToLoad());
        ASSERT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_ACTIVE_BOSS);
    }
    void killAll() {
        for (int i = 0; i < factory()->mEnemyCount(); ++i) {
            clEnemyBase* e = factory()->GetEnemy(i);
            if (!e->isAvailable) e->Kill();
        }
    }
};

TEST_F(BossPhase, BossMusicWhileTheBossLivesThenTheRunsMusic) {
    startBoss();
    EXPECT_TRUE(sound->mIsMusicPlaying(clGameDefs::cMUSIC_NAME_BOSS));
    killAll();
    dispenser()->Process();
    EXPECT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_ACTIVE);
    EXPECT_TRUE(sound->mIsMusicPlaying(clGameDefs::cMUSIC_NAME_GAME));
}

TEST_F(BossPhase, CountdownBringsTheBossAfterThirtyPatterns) {
    int placed = 0;
    while (dispenser()->EvaluateNextPatternReadyToLoad() && placed < 100) {
        ++placed;
        killAll();
    }
    EXPECT_EQ(placed, 30);
    EXPECT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_ACTIVE_BOSS);
    EXPECT_EQ(clEnemyDispenser::bossCount, clEnemyDispenser::cBOSS_COUNT_AFTER);
}

TEST_F(BossPhase, ALongTripsLastStretchIsTheBossFightOnce) {
    // Trip length, metres left when the dispenser looks: whether the boss comes.
    const struct {
        int meters, left;
        bool boss;
    } cases[] = {{100, 13, false}, {100, 12, true}, {75, 5, false}, {50, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.meters) + " " + std::to_string(c.left));
        clTripState::targetDistance = c.meters;
        dispenser()->StartPatternMode();
        clJumper::metersCount = c.left;
        dispenser()->Process();
        EXPECT_EQ(dispenser()->currentState == clEnemyDispenser::STATE_ACTIVE_BOSS, c.boss);
        if (!c.boss) continue;
        frames(60);
        EXPECT_EQ(clJumper::metersCount, c.left);  // the metres hold while the boss is on the road
        killAll();
        dispenser()->Process();
        EXPECT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_ACTIVE);
        clJumper::metersCount = 1;
        dispenser()->Process();  // once a trip
        EXPECT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_ACTIVE);
    }
}

TEST_F(BossPhase, AmmunitionBoxThatCannotBePlacedIsGivenBack) {
    startBoss();
    clNode* middle = ladder()->nodesArray[3];
    ladder()->nodesArray[3] = nullptr;  // the box's node is missing: placing it fails
    const int before = dispenser()->enemyCount;
    dispenser()->bossPowerupElapsedTime = clEnemyDispenser::cBOSS_POWERUP_INTERVAL + 0.1f;
    dispenser()->Process();
    ladder()->nodesArray[3] = middle;
    EXPECT_EQ(dispenser()->enemyCount, before);  // counted and given back
    EXPECT_FLOAT_EQ(dispenser()->bossPowerupElapsedTime, 0.0f);
    killAll();
    dispenser()->Process();
    EXPECT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_ACTIVE);  // the boss state ends
}

TEST_F(BossPhase, AmmunitionBoxArrivesEveryFifteenSeconds) {
    startBoss();
    const int before = dispenser()->enemyCount;
    dispenser()->bossPowerupElapsedTime = clEnemyDispenser::cBOSS_POWERUP_INTERVAL + 0.1f;
    dispenser()->Process();
    EXPECT_EQ(dispenser()->enemyCount, before + 1);
}

}  // namespace
