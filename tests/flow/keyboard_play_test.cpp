// The game played by keys alone, through the engine's input as a keyboard writes it: the
// arrows and Tab move a framed focus over every live button, Enter presses it, Esc goes back
// (and at the camp asks to quit), and one press acts once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "core/game_data.h"
#include "engine/runtime.h"
#include "engine/world_text.h"
#include "progression/risk_decision_manager.h"
#include "progression/run_power_ups.h"
#include "progression/shop.h"
#include "progression/trip_state.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "screens/game_fixture.h"
#include "screens/sub_main.h"
#include "screens/sub_game_over.h"
#include "screens/sub_map.h"

namespace {

using engine::Key;

class KeyboardPlayTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A keyboard and nothing else: no finger ever touches.
        session_->runtime().setInputSource([this](engine::Input& input) {
            input.setTouches({});
            for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
                const Key key = static_cast<Key>(k);
                input.setKey(key, key == pressed_ || key == held_);
            }
            pressed_.reset();
        });
    }
    // Down for one frame, up the next.
    void press(Key aKey) {
        pressed_ = aKey;
        step();
        step();
    }
    void hold(std::optional<Key> aKey) { held_ = aKey; }
    const clMenuFocus& focus() { return menus()->mFocus(); }
    clJumper* runner() {
        clEngine* run = clGameRefs::pEngine.pScript.get();
        return run ? run->jumper.get() : nullptr;
    }
    clRiskDecisionManager* prompt() { return runner() ? runner()->riskDecisionManager.get() : nullptr; }
    // From the camp to the trip's question by keys: Enter on the map button, Enter on 50 m.
    void keysToTheDecision() {
        press(Key::Accept);
        ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAP); }));
        steps(30);
        press(Key::Accept);
        ASSERT_TRUE(until([&] { return runner() && runner()->currentState == clJumper::ePlayerState::RUN; }, 900));
        clJumper::metersCount = 3;  // a short road, to its end quickly
        ASSERT_TRUE(until([&] { return prompt() && prompt()->currentState == clRiskDecisionManager::cSTATE_WAIT_DECISION; },
                          1500));
    }
    std::optional<Key> pressed_, held_;
};

TEST_F(KeyboardPlayTest, TheFocusStartsOnTheMainButtonFramedAndTheArrowsReachEveryButton) {
    steps(30);
    const clSubMenu* camp = menus()->mCurrentSubMenu();
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(focus().mFocused(), camp->pDefaultButton.get());
    ASSERT_NE(focus().mFrame(), nullptr);
    EXPECT_EQ(focus().mFrame()->parent(), &camp->pDefaultButton->node());
    const std::vector<clMenuTouchComponent*> live = clMenuFocus::mLiveButtons(menus()->mCurrentSubMenu()->node());
    ASSERT_GE(live.size(), 5u);  // the tabs, the map, the free loot, ...
    for (Key forward : {Key::Down, Key::Right, Key::Skip}) {
        SCOPED_TRACE(static_cast<int>(forward));
        std::set<const clMenuTouchComponent*> seen;
        for (std::size_t i = 0; i < live.size(); ++i) {
            seen.insert(focus().mFocused());
            press(forward);
        }
        EXPECT_EQ(seen.size(), live.size());
        EXPECT_EQ(focus().mFocused(), camp->pDefaultButton.get());  // round again
    }
    press(Key::Left);
    press(Key::Dash);
    press(Key::Right);
    press(Key::Down);
    EXPECT_EQ(focus().mFocused(), camp->pDefaultButton.get());
}

// Every button a finger could press, on every screen, is reached by Tab from the main one.
TEST_F(KeyboardPlayTest, TabReachesEveryLiveButtonOfEveryScreen) {
    profile()->mSetLockedMediumDistance(false);
    profile()->mSetLockedLongDistance(false);
    // Buttons that only some players see: the map's power-ups with some in stock, the game-over
    // screen's share with a new best.
    for (int slot : clRunPowerUps::cSHOP_SLOTS) shop()->mSetProductStock(0, slot, 1);
    profile()->mSetScore(42);
    auto onlySometimes = [&](int aScreen) {
        std::vector<const clMenuTouchComponent*> buttons;
        if (aScreen == clMenuManager::SUB_IDX_MAP) {
            if (auto* map = screen<clSubMap>()) {
                for (const auto& b : map->tcBtnPowerUps) buttons.push_back(b.get());
            }
        } else if (aScreen == clMenuManager::SUB_IDX_GAME_OVER) {
            if (auto* over = screen<clSubGameOver>()) buttons.push_back(over->pShareButton.get());
        }
        return buttons;
    };
    for (int index : {clMenuManager::SUB_IDX_MAIN_MENU, clMenuManager::SUB_IDX_OPTIONS, clMenuManager::SUB_IDX_MAP,
                      clMenuManager::SUB_IDX_MARKET, clMenuManager::SUB_IDX_SHOP, clMenuManager::SUB_IDX_GAME_OVER,
                      clMenuManager::SUB_IDX_HELP}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(show(index));
        steps(60);
        const clSubMenu* shown = menus()->mCurrentSubMenu();
        ASSERT_NE(shown, nullptr);
        if (const clMenuTouchComponent* main = shown->pDefaultButton.get(); main && main->isInputEnabled) {
            EXPECT_EQ(focus().mFocused(), main);
        }
        // What a finger could press: every enabled touch element on show that posts something.
        std::set<const clMenuTouchComponent*> pressable;
        std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
            if (!n.activeInHierarchy()) return;
            if (auto* b = n.getComponent<clMenuTouchComponent>();
                b && b->isInputEnabled && b->touchEventsEnabled && !b->touchUpNotification.empty()) {
                pressable.insert(b);
            }
            for (engine::Node* child : n.children()) walk(*child);
        };
        walk(menus()->mCurrentSubMenu()->node());
        ASSERT_FALSE(pressable.empty());
        std::set<const clMenuTouchComponent*> reached;
        for (int i = 0; i < 60; ++i) {
            reached.insert(focus().mFocused());
            press(Key::Skip);
        }
        for (const clMenuTouchComponent* b : pressable) {
            EXPECT_TRUE(reached.count(b)) << b->node().name() << " " << b->touchUpNotification;
        }
        for (const clMenuTouchComponent* b : onlySometimes(index)) {
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(pressable.count(b)) << b->node().name() << " is not on show";
            EXPECT_TRUE(reached.count(b)) << b->node().name() << " " << b->touchUpNotification;
        }
    }
}

TEST_F(KeyboardPlayTest, TheWindowsCloseSavesWhatIsNotOnDisk) {
    profile()->mSetLockedMediumDistance(false);
    ASSERT_FALSE(profile()->mIsStored());
    session_->runtime().quit();
    EXPECT_TRUE(profile()->mIsStored());
}

TEST_F(KeyboardPlayTest, EnterPressesTheFocusedButtonAndEscGoesBack) {
    steps(30);
    auto* camp = screen<clSubMain>();
    ASSERT_NE(camp, nullptr);
    // The first tab, found by the arrows, opens with Enter; Esc closes it.
    const std::vector<clMenuTouchComponent*> live = clMenuFocus::mLiveButtons(camp->node());
    for (std::size_t i = 0; i < live.size() && focus().mFocused()->touchUpNotification != "NTF_BTN_STATS"; ++i) {
        press(Key::Down);
    }
    ASSERT_EQ(focus().mFocused()->touchUpNotification, "NTF_BTN_STATS");
    press(Key::Accept);
    EXPECT_EQ(camp->activeTabIndex, clSubMain::cTAB_STATS);
    press(Key::Back);
    EXPECT_EQ(camp->activeTabIndex, clSubMain::cTAB_NONE);
}

TEST_F(KeyboardPlayTest, KeysAloneDriveOneWholeGameFromTheCampToTheRoadAndBack) {
    steps(30);
    keysToTheDecision();
    // The panel says which keys answer it.
    ASSERT_NE(prompt()->txtKeysHint.get(), nullptr);
    EXPECT_NE(prompt()->txtKeysHint->text.find("ENTER"), std::string::npos);
    steps(40);  // longer than the arrows' wait
    press(Key::Right);
    EXPECT_EQ(prompt()->decision, clRiskDecisionManager::cDECISION_NO);
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAIN_MENU); }, 900));
    EXPECT_EQ(clTripState::pTripsFinished, 1);
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(KeyboardPlayTest, TheEnterThatClosesThePauseScreenDoesNotAnswerTheQuestionUnderIt) {
    steps(30);
    keysToTheDecision();
    press(Key::Back);  // pause
    ASSERT_TRUE(clGameData::pPaused);
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_PAUSE); }));
    steps(30);
    press(Key::Accept);  // CONTINUE, the pause screen's main button
    EXPECT_FALSE(clGameData::pPaused);
    steps(10);
    EXPECT_EQ(prompt()->currentState, clRiskDecisionManager::cSTATE_WAIT_DECISION);
    EXPECT_EQ(prompt()->decision, clRiskDecisionManager::cDECISION_UNKNOWN);
    // The Esc that unpauses is taken too: it pauses nothing again.
    press(Key::Back);
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_PAUSE); }));
    steps(30);
    press(Key::Back);
    steps(5);
    EXPECT_FALSE(clGameData::pPaused);
    EXPECT_EQ(prompt()->currentState, clRiskDecisionManager::cSTATE_WAIT_DECISION);
}

TEST_F(KeyboardPlayTest, TheQuestionTakesNoArrowInItsFirstHalfSecond) {
    steps(30);
    keysToTheDecision();
    // A steering press as the panel settles, and a key still held from steering, are no answer.
    press(Key::Left);
    hold(Key::Left);
    steps(40);
    ASSERT_NE(prompt(), nullptr);
    ASSERT_EQ(prompt()->currentState, clRiskDecisionManager::cSTATE_WAIT_DECISION);
    hold(std::nullopt);
    step();
    press(Key::Left);
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->decision, clRiskDecisionManager::cDECISION_YES);
}

TEST_F(KeyboardPlayTest, ThePauseScreensRetryIsReachedByTheArrows) {
    steps(30);
    press(Key::Accept);
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAP); }));
    steps(30);
    press(Key::Accept);
    ASSERT_TRUE(until([&] { return runner() && runner()->currentState == clJumper::ePlayerState::RUN; }, 900));
    const int started = clTripState::pTripsStarted[0];
    press(Key::Back);
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_PAUSE); }));
    steps(30);
    press(Key::Down);
    ASSERT_NE(focus().mFocused(), nullptr);
    EXPECT_EQ(focus().mFocused()->touchUpNotification, "NTF_RETRY_BTN");
    press(Key::Accept);
    EXPECT_TRUE(until([&] { return clTripState::pTripsStarted[0] == started + 1; }, 300));
}

TEST_F(KeyboardPlayTest, EscAtTheCampAsksToQuitAndYesSavesAndCloses) {
    steps(30);
    press(Key::Back);
    steps(30);
    clPopup* question = popups()->mTopPopup();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(focus().mFocused(), question->pAcceptButton.get());  // the popup takes the focus
    // NO (Esc) keeps the game.
    press(Key::Back);
    steps(30);
    EXPECT_EQ(popups()->mOpenCount(), 0);
    EXPECT_FALSE(session_->runtime().quitRequested());
    // YES closes it, saved.
    profile()->mSetLockedMediumDistance(false);
    press(Key::Back);
    steps(30);
    ASSERT_NE(popups()->mTopPopup(), nullptr);
    press(Key::Accept);
    EXPECT_TRUE(session_->runtime().quitRequested());
    EXPECT_TRUE(profile()->mIsStored());
}

}  // namespace
