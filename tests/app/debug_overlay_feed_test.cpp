// The developer overlay's feed: F3 shows and hides it; it shows the frame times and, during a
// run, how much of the pool is in use.
#include "app/debug_overlay_feed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_refs.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "screens/game_fixture.h"
#include "services/debug.h"

namespace {

// Takes seconds and prints milliseconds: 16, 17 and 33 have the mean 66 / 3 = 22, and 33 is both
// last and worst. An empty list gives words instead of dividing by a count of zero.
TEST(DebugOverlayFeed, FiguresInMilliseconds) {
    const std::vector<float> frames = {0.016f, 0.017f, 0.033f};
    EXPECT_EQ(app::DebugOverlayFeed::frameFigures(frames), "33.0 last, 22.0 mean, 33.0 worst of 3");
    EXPECT_EQ(app::DebugOverlayFeed::frameFigures({}), "no frames yet");
    EXPECT_EQ(app::DebugOverlayFeed::poolFigures(12, 148), "12 of 148 in use");
}

class DebugOverlayGame : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Adds the feed only if the scene has none, so that two feeds never answer the same key
        // press.
        if (!session_->runtime().scene().find("DebugOverlayFeed")) {
            session_->runtime().scene().createNode("DebugOverlayFeed")->addComponent<app::DebugOverlayFeed>();
        }
        // The keyboard alone: F3.
        session_->runtime().setInputSource([this](engine::Input& input) {
            input.setKey(engine::Key::DebugOverlay, f3_);
        });
    }
    // One frame with the key down and one with it up; without the release, a second call would
    // look like the key still being held.
    void pressF3() {
        f3_ = true;
        step();
        f3_ = false;
        step();
    }
    // Finds an overlay entry by name, or gives "(none)". The overlay must already exist.
    std::string value(const std::string& name) {
        for (const clDebugEntry& e : clDebug::pInstance->pEntries) {
            if (e.pName == name) return e.pValue;
        }
        return "(none)";
    }
    bool f3_ = false;
};

// The overlay is created by the first press; later presses only switch pVisible on the instance
// that is there.
TEST_F(DebugOverlayGame, F3ShowsAndHidesTheFrameTimesAndThePool) {
    EXPECT_FALSE(clDebug::pInstance) << "nothing until asked for";
    pressF3();
    ASSERT_TRUE(clDebug::pInstance);
    EXPECT_TRUE(clDebug::pInstance->pVisible);
    EXPECT_THAT(value("frame ms"), testing::MatchesRegex("16\\.7 last, 16\\.7 mean, 16\\.7 worst of [0-9]+"));
    EXPECT_EQ(value("pool"), "no run");
    pressF3();
    EXPECT_FALSE(clDebug::pInstance->pVisible);
    pressF3();
    EXPECT_TRUE(clDebug::pInstance->pVisible);

    // A run: the pool is counted.
    game()->mMenuPlay();
    // The run is ready once its factory holds enemies; each pointer is tested before the next is
    // followed.
    ASSERT_TRUE(until([] { return clGameRefs::pEngine.pScript && clGameRefs::pEngine.pScript->enemyFactory &&
                                  clGameRefs::pEngine.pScript->enemyFactory->mEnemyCount() > 0; },
                      600));
    steps(240);
    // The total may not start with 0, so an empty pool fails, while none in use is accepted.
    EXPECT_THAT(value("pool"), testing::MatchesRegex("[0-9]+ of [1-9][0-9]* in use"));
    EXPECT_THAT(value("pool zombies"), testing::MatchesRegex("[0-9]+ of [1-9][0-9]* in use"));
    // The leading newline means the pool entry starts a line of its own after earlier text.
    EXPECT_THAT(clDebug::pInstance->pResults, testing::HasSubstr("\npool Value: "));
}

}  // namespace
