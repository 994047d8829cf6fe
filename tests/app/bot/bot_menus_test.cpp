// The bot between trips, screen by screen: each screen gets its own play (the map a trip, the
// missions list a look down it, the options their back button), found by the screen's index.
#include "app/bot/bot_menus.h"

#include <gtest/gtest.h>

#include <memory>

#include "progression/trip_state.h"
#include "screens/game_fixture.h"

namespace {

class BotMenusTest : public test::GameTest {
protected:
    // The bot's finger in place of the test's; counts the frames a finger moved on the glass.
    void letTheBotPlay() {
        session_->runtime().setInputSource([this](engine::Input& input) {
            bot_(input);
            for (int i = 0; i < input.touchCount(); ++i) movedFrames_ += input.touch(i).phase == engine::TouchPhase::Moved;
        });
    }
    app::BotMenus bot_;
    int movedFrames_ = 0;
};

TEST_F(BotMenusTest, EachScreenGetsItsOwnPlay) {
    struct Case {
        const char* screen;
        int index;
        bool missionsOn;
        int leadsTo;        // the screen it goes on to; -1: a trip starts
        bool dragsTheList;  // it looked down a list before it left
    };
    for (const Case& c : {Case{"map", clMenuManager::SUB_IDX_MAP, false, -1, false},
                          Case{"options", clMenuManager::SUB_IDX_OPTIONS, false, clMenuManager::SUB_IDX_MAIN_MENU, false},
                          Case{"missions", clMenuManager::SUB_IDX_MISSIONS, true, clMenuManager::SUB_IDX_MAIN_MENU, true}}) {
        boot([&](app::SessionOptions& options) { options.missions = c.missionsOn; });
        bot_ = {};
        movedFrames_ = 0;
        ASSERT_TRUE(show(c.index)) << c.screen;
        letTheBotPlay();
        const bool left = until(
            [&] {
                if (c.leadsTo < 0) return game()->pMainMenu == clGameManager::enMenuCtrl::FadeOut;
                return screenShown(c.leadsTo);
            },
            1200);
        EXPECT_TRUE(left) << c.screen;
        if (c.leadsTo < 0) {
            EXPECT_EQ(clTripState::targetDistance, 50) << c.screen;
        }
        // Two drags of 24 steps each, or none.
        if (c.dragsTheList) {
            EXPECT_GE(movedFrames_, 40) << c.screen;
        } else {
            EXPECT_EQ(movedFrames_, 0) << c.screen;
        }
    }
}

}  // namespace
