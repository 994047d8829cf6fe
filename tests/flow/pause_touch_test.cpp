// The pause button under a finger: it pauses the road, and on the pause screen it is not
// live (a tap there does not unpause past the screen's own buttons).
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/player_hud.h"
#include "screens/game_fixture.h"

namespace {

class PauseTouchTest : public test::GameTest {
protected:
    clJumper* runner() {
        clEngine* run = clGameRefs::pEngine.pScript.get();
        return run ? run->jumper.get() : nullptr;
    }
};

TEST_F(PauseTouchTest, ThePauseButtonIsNotLiveOnThePauseScreen) {
    game()->mMenuPlay();
    ASSERT_TRUE(until([&] { return runner() && runner()->currentState == clJumper::ePlayerState::RUN; }, 900));
    steps(30);
    clPlayerHud* hud = runner()->playerHud.get();
    ASSERT_NE(hud, nullptr);
    const clMenuTouchComponent* pause = hud->pauseButton.get();
    ASSERT_NE(pause, nullptr);
    tap(pause);
    ASSERT_TRUE(clGameData::pPaused);
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_PAUSE); }));
    steps(30);
    for (int i = 0; i < 3; ++i) {
        tap(pause);
        steps(10);
        EXPECT_TRUE(clGameData::pPaused) << i;
    }
    EXPECT_TRUE(screenShown(clMenuManager::SUB_IDX_PAUSE));
}

}  // namespace
