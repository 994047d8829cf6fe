// The map: the unlock rules as a table, a new profile's padlocks and what they say, the trip a
// button sets, and one run however many trip buttons a finger or two press in a frame.
#include "screens/sub_map.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game_data.h"
#include "core/notification_center.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/world_text.h"
#include "progression/trip_state.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/jumper.h"
#include "screens/game_fixture.h"
#include "screens/sub_market.h"
#include "screens/popups/popup_message.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"

namespace {

// The evaluators take no arguments and work through statics, so a bare runtime with one profile
// component is enough here, without the full game fixture. Trade is checked last on the same
// profile.
TEST(MapUnlocks, AFinishedTripOpensTheNextLengthOnly) {
    resetGameStatics();
    engine::Runtime runtime;
    engine::Node* node = runtime.scene().createNode("Profile");
    auto* profile = node->addComponent<clProfileManager>();
    clGameRefs::pProfileManager = profile;
    struct Case {
        int length;
        bool mediumBefore, longBefore;  // locked before
        bool mediumAfter, longAfter;
    };
    // Length 0 opens medium and length 1 opens long, even when medium is still locked (fourth
    // row). Length 2 has nothing further to open, so both locks keep their values. The last row
    // guards the other direction: a trip that is already open is not locked again.
    for (const Case& c : {Case{0, true, true, false, true}, Case{0, false, true, false, true}, Case{1, false, true, false, false},
                          Case{1, true, true, true, false}, Case{2, true, true, true, true}, Case{2, false, true, false, true},
                          Case{0, false, false, false, false}}) {
        // Both locks are written for every row because the rows share one profile, and a result
        // left from the row before would decide the next.
        profile->mSetLockedMediumDistance(c.mediumBefore);
        profile->mSetLockedLongDistance(c.longBefore);
        clTripState::metaRunLength = c.length;
        clSubMap::EvaluateMapUnlockDistanceOption();
        // The streamed values run together on failure: "011" is length 0 with medium and long both
        // locked before.
        EXPECT_EQ(profile->mGetIsLockedMediumDistance(), c.mediumAfter) << c.length << c.mediumBefore << c.longBefore;
        EXPECT_EQ(profile->mGetIsLockedLongDistance(), c.longAfter) << c.length << c.mediumBefore << c.longBefore;
    }
    // Trade opens once someone was helped, not before.
    profile->mSetLockedTrade(true);
    clSubMap::EvaluateMapUnlockTradeOption();
    EXPECT_TRUE(profile->mGetIsLockedTrade());
    // One helped survivor is enough; the call above ran with none and had to leave the lock
    // closed.
    profile->mIncStatHelped();
    clSubMap::EvaluateMapUnlockTradeOption();
    EXPECT_FALSE(profile->mGetIsLockedTrade());
    // The profile lives in this test's local runtime while the reference to it is static, so the
    // statics are reset before the scope ends and the node goes away.
    clGameRefs::mResetStatics();
    resetGameStatics();
}

TEST(MapUnlocks, TheMapsTripLengthIsTheOneTheRunCountsDown) {
    // One static, two names: the screen's and the trip state's.
    clSubMap::targetDistance = 75;
    EXPECT_EQ(clTripState::targetDistance, 75);
    // Equal values could come from a copy made at some point; equal addresses prove there is a
    // single object to write.
    EXPECT_EQ(&clSubMap::targetDistance, &clTripState::targetDistance);
    resetGameStatics();
}

class MapTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the map
        // pointer without checking it again.
        ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAP));
        map = screen<clSubMap>();
        ASSERT_NE(map, nullptr);
    }
    // A missing popup and one of another type both give an empty string, so the comparison in the
    // test fails with a readable message instead of a crash.
    std::string topPopupMessage() {
        auto* popup = dynamic_cast<clPopupOk*>(popups()->mTopPopup());
        return popup ? popup->message->text : "";
    }
    // Not owned here. Tests that leave the map and open it again fetch the pointer afresh.
    clSubMap* map = nullptr;
};

TEST_F(MapTest, ANewProfileHasOnlyTheShortTripAndTheCampAndPadlocksThatSayWhy) {
    EXPECT_TRUE(map->tcBtnShort->node().activeInHierarchy());
    EXPECT_FALSE(map->tcBtnMedium->node().activeInHierarchy());
    EXPECT_FALSE(map->tcBtnLong->node().activeInHierarchy());
    EXPECT_FALSE(map->tcBtnTrade->node().activeInHierarchy());
    EXPECT_EQ(map->txtShortDistance->text, "50 m");
    EXPECT_EQ(map->txtLockedMedium->text, "75 m");
    EXPECT_EQ(map->txtLockedLong->text, "100 m");
    struct Case {
        engine::NodeRef padlock;
        std::string message;
    };
    // Each distance padlock names the trip before its own: the 75 m trip asks for a 50 m run, the
    // 100 m trip for a 75 m run. This is the same chain the unlock table checks.
    for (const Case& c : {Case{map->unlockMedium, "Run 50m to unlock"}, Case{map->unlockLong, "Run 75m to unlock"},
                          Case{map->unlockTrade, "help another survivor\nto unlock"}}) {
        tap(c.padlock->getComponent<clMenuTouchComponent>());
        EXPECT_EQ(topPopupMessage(), c.message);
        steps(40);  // it slides up into view
        tap(dynamic_cast<clPopupOk*>(popups()->mTopPopup())->buttonA.get());
        // The popup must be closed before the next padlock is tapped, or the top popup could still
        // be the old one.
        EXPECT_EQ(popups()->mOpenCount(), 0);
    }
    EXPECT_EQ(menus()->activeSubMenuIndex, clMenuManager::SUB_IDX_MAP);
}

TEST_F(MapTest, EachTripButtonSetsItsTripAndStartsOneRun) {
    // SetUp opened the map while medium was still locked, so the test goes to the main menu and
    // back to open the screen with the new lock state.
    profile()->mSetLockedMediumDistance(false);
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAP));
    map = screen<clSubMap>();
    const int played = profile()->mGetStats().timesPlayed;
    tap(map->tcBtnMedium.get());
    EXPECT_EQ(clTripState::metaRunLength, 1);
    EXPECT_EQ(clTripState::targetDistance, 75);
    EXPECT_EQ(clEnemyDispenser::coinPatternTarget, clSubMap::cLOOT_FIND_FREQUENCY_MEDIUM);
    EXPECT_EQ(profile()->mGetStats().timesPlayed, played + 1);
    // The tap only begins the fade out of the menu; the run itself comes later, which is why the
    // next line waits for the game state.
    EXPECT_EQ(game()->pMainMenu, clGameManager::enMenuCtrl::FadeOut);
    ASSERT_TRUE(until([&] { return game()->pPrgCtrl == clGameManager::enPrgCtrl::Game; }));
    EXPECT_EQ(clJumper::metersCount, 75);
}

TEST_F(MapTest, ADoubleTapOrTwoButtonsInOneFrameStartOneRun) {
    profile()->mSetLockedLongDistance(false);
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAP));
    map = screen<clSubMap>();
    const int played = profile()->mGetStats().timesPlayed;
    // Two presses arriving in one frame (two fingers, or a tap and a key).
    map->tcBtnShort->mTap();
    // No frame is stepped between the three calls. The first press wins, so the target stays at
    // the short trip's 50 and long's 100 is never set.
    map->tcBtnLong->mTap();
    map->tcBtnShort->mTap();
    EXPECT_EQ(profile()->mGetStats().timesPlayed, played + 1);
    EXPECT_EQ(clTripState::targetDistance, 50);
    EXPECT_FALSE(map->tcBtnLong->isInputEnabled);
    // Camp is switched off as well, so the player can't go back to the menu while a run is
    // starting.
    EXPECT_FALSE(map->tcBtnCamp->isInputEnabled);
    ASSERT_TRUE(until([&] { return game()->pPrgCtrl == clGameManager::enPrgCtrl::Game; }));
    // The counter is indexed by trip length: 0 is the short trip, 2 the long one.
    EXPECT_EQ(clTripState::pTripsStarted[0], 1);
    EXPECT_EQ(clTripState::pTripsStarted[2], 0);
}

// A trip quit from the pause screen saves nothing at its end: the play its start counted must
// already be on disk, so a game closed then comes back with it.
TEST_F(MapTest, ATripQuitFromThePauseScreenStaysCountedAfterTheGameCloses) {
    const int played = profile()->mGetStats().timesPlayed;
    tap(map->tcBtnShort.get());
    ASSERT_TRUE(until([&] { return game()->pPrgCtrl == clGameManager::enPrgCtrl::Game && clGameData::pGame.pRunning; }));
    clNotificationCenter::PostNotification(nullptr, "NTF_PAUSE");
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_PAUSE); }));
    clNotificationCenter::PostNotification(nullptr, "NTF_GO_MENU_BTN");
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAIN_MENU); }));
    EXPECT_EQ(profile()->mGetStats().timesPlayed, played + 1);
    // Checked before the restart, so a failure tells a play that was never written from one that
    // was lost in loading.
    EXPECT_TRUE(profile()->mIsStored());
    // Closed and started again on the same save folder.
    boot();
    EXPECT_EQ(profile()->mGetStats().timesPlayed, played + 1);
}

TEST_F(MapTest, OpeningTheMapDrawsANewRiskEachTime) {
    // The set starts with the risk drawn when SetUp opened the map, so the six reopenings give
    // seven draws in all.
    std::set<int> risks{clTripState::riskFactor};
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
        ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAP));
        risks.insert(clTripState::riskFactor);
    }
    // At least three different values are asked for, not seven, because a random draw may repeat.
    // A risk drawn only once would leave the set at size 1.
    EXPECT_GT(risks.size(), 2u);
}

TEST_F(MapTest, TheMarketButtonOpensTheMarketWhoseLeaveComesBackAndTheCampButtonGoesBack) {
    profile()->mSetLockedTrade(false);
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAP));
    map = screen<clSubMap>();
    tap(map->tcBtnTrade.get());
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MARKET); }));
    steps(40);
    auto* market = screen<clSubMarket>();
    ASSERT_NE(market, nullptr);
    tap(market->tcBtnBack.get());
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAP); }));
    steps(40);
    // The map was left for the market and opened again, so its pointer is fetched again before the
    // camp button is used.
    map = screen<clSubMap>();
    tap(map->tcBtnCamp.get());
    EXPECT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAIN_MENU); }));
}

}  // namespace
