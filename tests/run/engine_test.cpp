/*
 * Plays whole runs through the engine's states: initialisation, a half-second start, idle play, a
 * managed hold, death and teardown. The first fixture builds road and engine on a small pattern
 * library and can check that a finished run left nothing on the road blocks, among the
 * notification observers or in physics. The tutorial fixture sets the mode before it builds the
 * same things, and a recorder takes the place of the game flow. Speed, metres, pause, spawning
 * block and tutorial mode are static, so tests set them or compare with a value read earlier.
 */
#include "run/engine.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_flow.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "core/notification_center.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "run/combat_fixture.h"
#include "run/run_fixture.h"
#include "fakes/game_flow_recorder.h"

namespace {

// Each row is seven characters wide. Only the EASY and COINS patterns hold anything but dots, so
// whatever lands on the road in these tests comes from those two blocks.
const char* kLibrary =
    "shamble-patterns 1\nblock EASY\npattern a\n row ...z...\n row bb...bb\nend\npattern b\n row z......\nend\n"
    "block MEDIUM\npattern m\n row .......\nend\nblock HARD\npattern h\n row .......\nend\n"
    "block COINS\npattern c\n row ...$...\nend\nblock TUTORIAL\npattern t\n row .......\nend\n";

class RunEngine : public testing_run::RunFixture {
protected:
    void SetUp() override {
        // The patterns are handed over before the engine is built, so they are there when the
        // dispenser starts.
        clPatternDefs::mSetPatternData(testing_run::library(kLibrary, true));
        buildRoad();
        buildEngine();
    }
    // Looks in the three places where a run can leave traces. An attached object would turn up
    // again on a block used later, and an observer left behind would be called for a run that is
    // gone.
    void expectNothingLeftBehind() {
        clRoadManager* roads = clRoadManager::GetInstance();
        for (int b = 0; b < clRoadManager::ROAD_BLOCK_COUNT; ++b) {
            EXPECT_EQ(roads->GetBlock(b)->AttachedCount(), 0) << b;
            EXPECT_TRUE(roads->GetBlock(b)->enemyPivot->children().empty()) << b;
        }
        for (const char* name : {"NTF_GLB_PAUSE_ANIMATIONS", "NTF_GLB_UNPAUSE_ANIMATIONS", "NTF_HUD_TOGGLE", "NTF_SKIP_TUTORIAL"}) {
            EXPECT_EQ(clNotificationCenter::mObserverCount(name), 0u) << name;
        }
        EXPECT_EQ(runtime.physics().colliderCount(), 0u);
    }
};

TEST_F(RunEngine, InitialisesThenStartsTheDispenserAfterHalfASecond) {
    EXPECT_EQ(run()->currentState, clEngine::STATE_INIT);
    frames(1);
    EXPECT_EQ(run()->currentState, clEngine::STATE_START_GAME);
    EXPECT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_IDLE);
    EXPECT_EQ(runner()->currentState, clJumper::ePlayerState::INIT);
    frames(29);  // 0.483 s in the start state
    EXPECT_EQ(run()->currentState, clEngine::STATE_START_GAME);
    // The 30th frame falls on the half second itself, where rounding could tip the result either
    // way, so the check waits for the 31st.
    frames(2);
    EXPECT_EQ(run()->currentState, clEngine::STATE_IDLE);
    EXPECT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_ACTIVE);
    EXPECT_EQ(dispenser()->mode, clEnemyDispenser::MODE_PATTERN);
}

TEST_F(RunEngine, EveryRunStartsAtTheDefaultSpeed) {
    // Stands for the speed an earlier run left behind in the static; the first frame has to
    // replace it.
    clEngine::scrollFactor = 3.7f;
    frames(1);
    EXPECT_FLOAT_EQ(clEngine::scrollFactor, clEngine::DEFAULT_SCROLL_FACTOR);
}

TEST_F(RunEngine, PauseHoldsTheLoopButNotTheSpeedOverride) {
    // Enough to get through the half-second start, so that the run is in its idle state.
    frames(40);
    run()->allowScrollFactorManipulator = true;
    run()->scrollFactorManipulator = 2.5f;
    clGameData::pPaused = true;
    const int meters = clJumper::metersCount;
    const int state = run()->currentState;
    frames(120);
    // The override was set together with the pause and still reached the speed, while metres and
    // state stood still.
    EXPECT_FLOAT_EQ(clEngine::scrollFactor, 2.5f);
    EXPECT_EQ(clJumper::metersCount, meters);
    EXPECT_EQ(run()->currentState, state);
    clGameData::pPaused = false;
    frames(60);
    // The metres count down, so a lower number means that the run moves again.
    EXPECT_LT(clJumper::metersCount, meters);
}

TEST_F(RunEngine, DeathFinishesEverythingAndSendsTheRoadObjectsUnder) {
    frames(40);
    // Names the block that new objects are attached to, so the test knows afterwards which one has
    // to be empty.
    clRoadManager::spawningRoadBlockIndex = 2;
    const int id = dispenser()->SpawnEnemy(clEnemyFactory::cENEMY_A);
    factory()->GetEnemy(id)->StartEnemy(engine::Vec3{5, 0, 60}, 0);
    runner()->NotifyEnemyOfContact(1, 3);
    frames(130);
    EXPECT_EQ(run()->currentState, clEngine::STATE_DEAD);
    EXPECT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_GAME_OVER);
    EXPECT_EQ(clNotificationCenter::mObserverCount("NTF_GLB_PAUSE_ANIMATIONS"), 0u);
    EXPECT_EQ(clNotificationCenter::mObserverCount("NTF_HUD_TOGGLE"), 0u);
    EXPECT_EQ(clRoadManager::GetInstance()->GetBlock(2)->AttachedCount(), 0);
    // The enemy hangs under the factory again and was not destroyed with its road block, so the
    // pool can hand it out once more.
    EXPECT_EQ(factory()->GetEnemy(id)->node().parent(), &factory()->node());
}

TEST_F(RunEngine, ManageStateHoldsTheRunUntilReturned) {
    frames(40);
    run()->RequestManageState(clEngine::MANAGE_ACTION_EVENT);
    frames(1);
    EXPECT_EQ(run()->currentState, clEngine::STATE_MANAGE);
    const int meters = clJumper::metersCount;
    frames(120);
    EXPECT_EQ(clJumper::metersCount, meters);
    run()->ReturnFromManageState();
    // The return takes effect inside the call; no frame is needed.
    EXPECT_EQ(run()->currentState, clEngine::STATE_IDLE);
}

TEST_F(RunEngine, TeardownLeavesNothingOnTheRoad) {
    frames(40);
    for (int block = 0; block < 3; ++block) {
        clRoadManager::spawningRoadBlockIndex = block;
        dispenser()->EvaluateNextPatternReadyToLoad();
    }
    // Without this, a dispenser that placed nothing would pass the check for an empty road.
    ASSERT_GT(dispenser()->pObjectsPlaced, 0);
    run()->mTeardownRun();
    run()->node().destroy();
    // The destroyed node gets one frame to go before anything is counted.
    frames(1);
    expectNothingLeftBehind();
}

TEST_F(RunEngine, DestroyWithoutTeardownStillTakesTheRoadObjectsAlong) {
    frames(40);
    clRoadManager::spawningRoadBlockIndex = 1;
    dispenser()->EvaluateNextPatternReadyToLoad();
    // mTeardownRun is left out here, so destroying the node has to do all of the same cleaning up.
    run()->node().destroy();
    frames(1);
    expectNothingLeftBehind();
}

}  // namespace

namespace {


class TutorialRun : public testing_run::RunFixture {
protected:
    // Not done in SetUp, because each test chooses its mode and the mode has to stand before the
    // engine is built.
    void start(bool tutorial) {
        flow = runtime.scene().createNode("GameFlow")->addComponent<test::GameFlowRecorder>();
        // The engine reaches the game flow through this reference, so its calls end up in the
        // recorder.
        clGameRefs::pGameManager = flow;
        clEngine::tutorialModeActive = tutorial;
        clPatternDefs::mSetPatternData(testing_run::library(kLibrary, true));
        buildRoad();
        buildEngine();
        frames(40);
    }
    test::GameFlowRecorder* flow = nullptr;
};

TEST_F(TutorialRun, SkipIsHeardOnlyInATutorialRunAndNotWhileDying) {
    start(true);
    EXPECT_EQ(clNotificationCenter::mObserverCount("NTF_SKIP_TUTORIAL"), 1u);
    EXPECT_EQ(dispenser()->mode, clEnemyDispenser::MODE_TUTORIAL);
    EXPECT_EQ(ladder()->emptyRoadTarget, 0);
    const int meters = clJumper::metersCount;
    frames(120);
    EXPECT_EQ(clJumper::metersCount, meters);  // the tutorial does not count the trip down
    // A skip while the runner lives ends the tutorial through the game flow.
    clNotificationCenter::PostNotification(nullptr, "NTF_SKIP_TUTORIAL");
    EXPECT_EQ(flow->count("TutorialEnd"), 1);
    EXPECT_FALSE(clEngine::tutorialModeActive);
    // A dying runner is not skipped: the death plays out.
    clEngine::tutorialModeActive = true;
    runner()->NotifyEnemyOfContact(1, 3);
    ASSERT_TRUE(runner()->willDie);
    clNotificationCenter::PostNotification(nullptr, "NTF_SKIP_TUTORIAL");
    // Still the one call from the first skip.
    EXPECT_EQ(flow->count("TutorialEnd"), 1);
    EXPECT_TRUE(clEngine::tutorialModeActive);
    run()->mTeardownRun();
    EXPECT_EQ(clNotificationCenter::mObserverCount("NTF_SKIP_TUTORIAL"), 0u);
}

TEST_F(TutorialRun, ARunThatIsNoTutorialDoesNotHearTheSkip) {
    start(false);
    EXPECT_EQ(clNotificationCenter::mObserverCount("NTF_SKIP_TUTORIAL"), 0u);
    // Posted although nobody listens, to show that the message has no other way to the game flow.
    clNotificationCenter::PostNotification(nullptr, "NTF_SKIP_TUTORIAL");
    EXPECT_EQ(flow->count("TutorialEnd"), 0);
}

}  // namespace

namespace {

class RunMusic : public testing_run::CombatFixture {};

TEST_F(RunMusic, TheGamesMusicPlaysFromTheRunsStart) {
    EXPECT_TRUE(sound->mIsMusicPlaying(clGameDefs::cMUSIC_NAME_GAME));
    // The line above asks the sound manager for the track by name; this one asks the audio layer
    // whether music is really playing.
    EXPECT_TRUE(audio().musicPlaying());
}

}  // namespace
