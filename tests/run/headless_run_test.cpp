// Whole-game headless runs: the boot, a trip started as the map would, the bot playing it.
#include <gtest/gtest.h>

#include <functional>

#include "app/game_session.h"
#include "app/headless_loop.h"
#include "app/run_driver.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "core/notification_center.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "flow/game_manager.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/road/road_block.h"
#include "run/road/road_manager.h"
#include "test_support.h"

namespace {

// Each session saves into its own fresh folder: a run's profile must not leak into the next.
app::SessionOptions options(std::uint64_t seed, const test::TempFolder& saves) {
    app::SessionOptions o;
    o.seed = seed;
    o.saveFolder = saves.path();
    o.assetFolder = SHAMBLE_TEST_ASSETS;
    o.echoLog = false;
    o.captureLog = true;
    return o;
}

TEST(HeadlessRun, BotFinishesAFiftyMetreTripInTheEasyPhase) {
    test::TempFolder saves;
    app::GameSession session(options(3, saves));
    const app::Summary summary = app::runSession(session, {50, true, ""}, std::nullopt);
    // The bot answers the end-of-trip prompt with YES; trade is still locked, so help follows.
    EXPECT_NE(summary.runJson.find("\"outcome\": \"decision\""), std::string::npos) << summary.runJson;
    EXPECT_NE(summary.runJson.find("\"next_screen\": 8"), std::string::npos) << summary.runJson;
    EXPECT_NE(summary.runJson.find("\"meters_left\": 0"), std::string::npos) << summary.runJson;
    EXPECT_NE(summary.runJson.find("\"phase\": \"EASY\""), std::string::npos) << summary.runJson;
    EXPECT_EQ(summary.errors, 0);
}

TEST(HeadlessRun, AHundredMetreTripReachesMediumAndSpeedsUp) {
    test::TempFolder saves;
    app::GameSession session(options(3, saves));
    const app::Summary summary = app::runSession(session, {100, true, ""}, std::nullopt);
    // The bot answers the end-of-trip prompt with YES; trade is still locked, so help follows.
    EXPECT_NE(summary.runJson.find("\"outcome\": \"decision\""), std::string::npos) << summary.runJson;
    EXPECT_NE(summary.runJson.find("\"next_screen\": 8"), std::string::npos) << summary.runJson;
    EXPECT_NE(summary.runJson.find("\"phase\": \"MEDIUM\""), std::string::npos) << summary.runJson;
    EXPECT_NE(summary.runJson.find("\"speed\": 1.30"), std::string::npos) << summary.runJson;
}

TEST(HeadlessRun, SameSeedAndInputGiveTheSameRunFrameForFrame) {
    std::vector<std::string> traces[3];
    std::string json[3];
    for (int i = 0; i < 3; ++i) {
        test::TempFolder saves;
        app::GameSession session(options(11, saves));
        // The mixer reseeds from the local clock: another start time is another run.
        if (i == 2) session.runtime().manualClock()->advanceSeconds(3600.0);
        json[i] = test::withoutFrameTimes(app::toJson(app::runSession(session, {75, true, ""}, std::nullopt, &traces[i])));
    }
    EXPECT_EQ(json[0], json[1]);
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_GT(traces[0].size(), 10u);
    EXPECT_NE(traces[0], traces[2]);  // the trace does see a different run
}

// The player retries from the pause screen while the road is full of the run's objects.
TEST(HeadlessRun, RetryInTheMiddleOfABusyRunLeavesNothingBehind) {
    test::TempFolder saves;
    app::GameSession session(options(5, saves));
    app::RunDriver driver(100);
    for (int i = 0; i < 60 * 25; ++i) {
        driver.beforeFrame();
        session.step();
    }
    clEngine* run = clGameRefs::pEngine.pScript.get();
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->currentState, clEngine::STATE_IDLE);
    ASSERT_GT(run->enemyDispenser->enemyCount, 0);
    clGameManager* game = clGameManager::mRegistered();
    game->mSetPause(true);
    session.step();
    game->mEventBtRetry();
    const engine::NodeRef oldEngine = clGameRefs::pEngine.pObject;
    // Frame by frame until the old run is gone and the new one exists.
    int frames = 0;
    while ((oldEngine || !clGameRefs::pEngine.pScript) && frames++ < 600) session.step();
    ASSERT_FALSE(oldEngine);
    clRoadManager* road = clRoadManager::GetInstance();
    for (int b = 0; b < clRoadManager::ROAD_BLOCK_COUNT; ++b) {
        EXPECT_EQ(road->GetBlock(b)->AttachedCount(), 0);
        EXPECT_TRUE(road->GetBlock(b)->enemyPivot->children().empty());
    }
    clEngine* fresh = clGameRefs::pEngine.pScript.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(clNotificationCenter::mObserverCount("NTF_HUD_TOGGLE"), 0u);  // the new runner has not started yet
    // Only the new run's: its runner, the four buttons of its two panels, the HUD's eight
    // (toggle, four weapons, cancel, the power-up's air strike, pause) and the tutorial's skip button; the pause screen's leave with their buttons
    // switched off and go half a second later.
    std::function<std::size_t(const engine::Node&)> menuColliders = [&](const engine::Node& node) {
        std::size_t count = node.getComponent<engine::BoxCollider>() ? 1 : 0;
        for (const engine::Node* child : node.children()) count += menuColliders(*child);
        return count;
    };
    const engine::Node* menus = session.runtime().scene().find("MenuManager");
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(engine::physics().colliderCount() - menuColliders(*menus), static_cast<std::size_t>(14));
    // The new run plays on.
    for (int i = 0; i < 60 * 10; ++i) session.step();
    EXPECT_EQ(fresh->currentState, clEngine::STATE_IDLE);
    EXPECT_GT(fresh->enemyDispenser->pPatternsPlaced, 0);
    EXPECT_EQ(session.runtime().log().errorCount(), 0);
}

}  // namespace

namespace {

TEST(HeadlessRun, ADeathEndsTheRunAndTheFlowClearsItAway) {
    test::TempFolder saves;
    app::GameSession session(options(9, saves));
    app::RunDriver driver(75);
    int frame = 0;
    for (; frame < 60 * 20 && !(clGameRefs::pEngine.pScript && clGameRefs::pEngine.pScript->currentState == clEngine::STATE_IDLE);
         ++frame) {
        driver.beforeFrame();
        session.step();
        driver.afterFrame(static_cast<std::uint64_t>(frame));
    }
    clEngine* run = clGameRefs::pEngine.pScript.get();
    ASSERT_NE(run, nullptr);
    for (int i = 0; i < 60 * 6; ++i, ++frame) {  // let the road fill
        session.step();
        driver.afterFrame(static_cast<std::uint64_t>(frame));
    }
    run->jumper->NotifyEnemyOfContact(1.0f, 3);
    const engine::NodeRef engineNode = clGameRefs::pEngine.pObject;
    for (int i = 0; i < 60 * 10 && engineNode; ++i, ++frame) {
        session.step();
        driver.afterFrame(static_cast<std::uint64_t>(frame));
    }
    EXPECT_FALSE(engineNode);  // the flow's reset destroyed the run
    EXPECT_EQ(driver.summary().outcome, "death");
    EXPECT_GT(driver.summary().metersLeft, 0);
    clRoadManager* road = clRoadManager::GetInstance();
    for (int b = 0; b < clRoadManager::ROAD_BLOCK_COUNT; ++b) {
        EXPECT_TRUE(road->GetBlock(b)->enemyPivot->children().empty());
    }
    for (int i = 0; i < 60; ++i) session.step();
    EXPECT_EQ(session.summary().flow, "MainMenu");
    EXPECT_EQ(session.runtime().log().errorCount(), 0);
}

}  // namespace
