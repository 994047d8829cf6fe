// The game flow: a full trace from the menus into a run and back, for each way a run ends,
// with pause, the interstitial wait and its timeout, the tutorial, and abandoning a run.
#include "flow/game_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "core/notification_center.h"
#include "engine/backends/focus.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/world_bend.h"
#include "fakes/scripted_ads.h"
#include "progression/mission_system.h"
#include "progression/profile_manager.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/main_camera.h"
#include "run/road/curved_manager.h"
#include "services/ad_manager.h"
#include "services/sound_manager.h"
#include "test_support.h"
#include "ui/menu_manager.h"
#include "ui/theme_manager.h"

namespace {

using Prg = clGameManager::enPrgCtrl;

// Runs the real game session frame by frame and checks where the flow controller stands after
// player, ad, focus and pause events. The constructor boots to the idle main menu, so a test
// starts there; it then calls the controller's event methods directly and steps frames through
// traceUntil until a condition holds. phase() turns the state and its sub-phase into one word,
// which lets a test compare a whole route. The accessors read process-wide statics such as
// clGameRefs and clGameData, so what they return changes as runs are made and torn down. Waits are
// bounded and do not fail by themselves: the checks after them do.
class GameFlowTest : public ::testing::Test {
protected:
    // The loop asks for game() first because the manager may not be registered in the early
    // frames. Running out of its 1000 frames is silent here; BootEndsInTheMenus is the test that
    // reports it.
    GameFlowTest() {
        app::SessionOptions options = test::sessionOptions(save_.path());
        auto network = std::make_unique<engine::backends::headless::ScriptedAds>();
        // Taken before the move below: afterwards the unique_ptr is empty, and the session's side
        // owns the network the tests go on scripting.
        network_ = network.get();
        options.ads = std::move(network);
        session_ = std::make_unique<app::GameSession>(std::move(options));
        // Boot to the menus and let the menu fade in.
        for (int f = 0; f < 1000 && !(game() && game()->pPrgCtrl == Prg::MainMenu &&
                                       game()->pMainMenu == clGameManager::enMenuCtrl::Idle);
             ++f) {
            session_->step();
        }
    }

    clGameManager* game() { return clGameManager::mRegistered(); }
    clMenuManager* menus() { return clGameRefs::pMenuManager.pScript.get(); }
    clProfileManager* profile() { return clGameRefs::pProfileManager.get(); }
    clAdManager* ads() { return clGameRefs::pAdManager.get(); }
    engine::Log& log() { return session_->runtime().log(); }

    // The controller's state and its active sub-phase, as one word.
    std::string phase() {
        // Needs a registered manager, as g is read without a null check.
        clGameManager* g = game();
        std::string name(clGameManager::mStateName(g->pPrgCtrl));
        switch (g->pPrgCtrl) {
            case Prg::MainMenu: {
                // The enum's value is the index, so the words must stay in the enumerators' order,
                // here and in the two arrays below. A new enumerator needs its word too, or the
                // read runs past the end.
                static const char* names[] = {"Null", "FadeIn", "Idle", "FadeOut"};
                return name + "/" + names[static_cast<int>(g->pMainMenu)];
            }
            case Prg::Start: {
                static const char* names[] = {"Null", "FadeIn", "Enter", "PlayerControl"};
                return name + "/" + names[static_cast<int>(g->pStartSeq)];
            }
            case Prg::Reset: {
                static const char* names[] = {"Null",     "FadeOut",   "ResetData", "DestroyObjs",
                                              "MainMenu", "PlayLevel", "Shop",      "Custom"};
                return name + "/" + names[static_cast<int>(g->pResetGame)];
            }
            default:
                return name;
        }
    }

    // Steps until `until` holds (or a bound), recording each new phase.
    std::vector<std::string> traceUntil(const std::function<bool()>& until, int maxFrames = 2000) {
        // The trace opens with the phase at the call, before any frame. After mMenuPlay() that is
        // "MainMenu/FadeOut", and after a game over "GameOver".
        std::vector<std::string> trace{phase()};
        // The condition is tested before each step, so one that already holds costs no frame.
        // Reaching maxFrames returns the trace like a success, which is why callers check the
        // state again.
        for (int f = 0; f < maxFrames && !until(); ++f) {
            session_->step();
            // Phases are compared once a frame: one entered and left inside a single step leaves
            // no entry.
            if (trace.back() != phase()) trace.push_back(phase());
        }
        return trace;
    }
    bool menuIdle() { return game()->pPrgCtrl == Prg::MainMenu && game()->pMainMenu == clGameManager::enMenuCtrl::Idle; }
    bool inGame() { return game()->pPrgCtrl == Prg::Game; }
    void startRun() {
        // Returns in the Game state, or after traceUntil's 2000 frames without it. The engine's
        // own start-up may still be going on then; tests that need a moving runner wait for more.
        game()->mMenuPlay();
        traceUntil([&] { return inGame(); });
    }

    void interstitialDue();

    // Declared before session_, so it is destroyed after it: the save folder outlives the session
    // that uses it.
    test::TempFolder save_;
    std::unique_ptr<app::GameSession> session_;
    engine::backends::headless::ScriptedAds* network_ = nullptr;  // owned by the session's runtime
};

TEST_F(GameFlowTest, BootEndsInTheMenus) {
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(menuIdle());
    EXPECT_EQ(menus()->pLastRequestedIndex, clMenuManager::SUB_IDX_MAIN_MENU);
    EXPECT_EQ(log().errorCount(), 0);
}

// Follows one normal run through both halves of the cycle. The traces are exact lists, so an
// added, lost or reordered phase fails even when the flow still ends in the right place.
TEST_F(GameFlowTest, FullCycleThroughADeath) {
    game()->mMenuPlay();
    // Checked before any frame is stepped: the request to clear the menus is made inside
    // mMenuPlay() itself.
    EXPECT_TRUE(menus()->requestedClearMenus);
    auto toGame = traceUntil([&] { return inGame(); });
    EXPECT_THAT(toGame, testing::ElementsAre("MainMenu/FadeOut", "Start/FadeIn", "Start/PlayerControl", "Game"));
    ASSERT_TRUE(clGameRefs::pEngine.pScript);
    EXPECT_TRUE(clGameData::pGame.pRunning);
    EXPECT_EQ(clGameData::pGame.pStart, clGameData::enGameStart::Normal);
    // A NodeRef tests false once its node is destroyed, so it can be kept across the reset and
    // asked afterwards whether the old engine is gone.
    engine::NodeRef engineObject = clGameRefs::pEngine.pObject;
    int savesBefore = profile()->mSaveRequests();

    game()->mEventPlayerGameOver();
    EXPECT_FALSE(clGameData::pGame.pRunning);
    // Compared with the count before the death, since booting and starting may have asked for
    // saves too. The request is made inside the event, not on a later frame.
    EXPECT_EQ(profile()->mSaveRequests(), savesBefore + 1);
    auto back = traceUntil([&] { return menuIdle(); });
    // A death leaves the reset through "Reset/Custom", the same branch that opens a chosen screen,
    // with the game-over index as the choice.
    EXPECT_THAT(back, testing::ElementsAre("GameOver", "Reset/FadeOut", "Reset/ResetData", "Reset/DestroyObjs",
                                           "Reset/Custom", "MainMenu/FadeIn", "MainMenu/Idle"));
    EXPECT_FALSE(engineObject);
    EXPECT_TRUE(clGameRefs::pEngine.mIsEmpty());
    // A death ends on the game-over screen.
    EXPECT_EQ(menus()->pLastRequestedIndex, clMenuManager::SUB_IDX_GAME_OVER);
    // The reset straightened the world and took the death backdrop away.
    EXPECT_EQ(clGameRefs::pCurvedManager->pBendX.pStart, 0.0f);
    EXPECT_EQ(clGameRefs::pCurvedManager->pController->values, (engine::backends::BendValues{0.0f, 0.0f}));
    EXPECT_FALSE(clGameRefs::pMainCamera.pScript->deathBackground->activeSelf());
}

// The theme moves on only when the run ends on the camp. A death that ends on the game-over screen
// keeps it, though the flow passes through the same reset.
TEST_F(GameFlowTest, EveryReturnToTheCampShowsTheNextTheme) {
    clThemeManager* themes = clThemeManager::GetInstance();
    ASSERT_NE(themes, nullptr);
    const int count = themes->mThemeCount();
    // With a single theme (before + 1) % 1 equals before, and a theme that never changed would
    // pass.
    ASSERT_GE(count, 2);
    struct Case {
        const char* way;
        std::function<void()> end;
        bool camp;  // it ends on the camp
    };
    const Case cases[] = {
        {"given up for the camp", [&] { game()->mEventBtMenu(); }, true},
        {"a trip that ends on the camp", [&] { game()->mEventPlayerCustom(clMenuManager::SUB_IDX_MAIN_MENU); }, true},
        {"a death, on game over", [&] { game()->mEventPlayerGameOver(); }, false},
        {"given up again", [&] { game()->mEventBtMenu(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Read again for each case because the theme carries over from the last one. With two
        // themes, starting from 0, the four cases end on 1, 0, 0 and 1; the remainder wraps the
        // last theme to the first.
        const int before = clThemeManager::currentTheme;
        startRun();
        c.end();
        traceUntil([&] { return menuIdle(); });
        const int expected = c.camp ? (before + 1) % count : before;
        EXPECT_EQ(clThemeManager::currentTheme, expected);
        // The static and the theme manager's own field are separate values and must agree.
        EXPECT_EQ(themes->theCurrentTheme, expected);
    }
}

TEST_F(GameFlowTest, TripEndOpensTheChosenScreenAndALaterDeathOpensGameOver) {
    startRun();
    game()->mEventPlayerCustom(clMenuManager::SUB_IDX_HELP);
    traceUntil([&] { return menuIdle(); });
    EXPECT_EQ(menus()->pLastRequestedIndex, clMenuManager::SUB_IDX_HELP);

    // A death must not reopen the screen of the trip before (and reward or rob again).
    startRun();
    game()->mEventPlayerGameOver();
    traceUntil([&] { return menuIdle(); });
    EXPECT_EQ(menus()->pLastRequestedIndex, clMenuManager::SUB_IDX_GAME_OVER);
    // The field itself must be overwritten by the death. Left at SUB_IDX_HELP, it would send the
    // reset's custom branch back to the earlier screen.
    EXPECT_EQ(game()->pResetCustom, clMenuManager::SUB_IDX_GAME_OVER);
}

// Reads the mission file straight after the trip's end, with no frame stepped between, so the
// progress has to be written inside mEventPlayerCustom().
TEST_F(GameFlowTest, ATripEndKeepsTheMissionsProgressAsADeathDoes) {
    clMissionSystem::SetMissionSystemActive(true);
    startRun();
    // One trip's kills, then its end at the decision point.
    for (int i = 0; i < 3; ++i) clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_KILL_HAZARD, 3, nullptr);
    game()->mEventPlayerCustom(clMenuManager::SUB_IDX_MAIN_MENU);
    std::ifstream in(save_.file("ms.dat"), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An assertion rather than an expectation, because the next line indexes the bytes and must
    // not run on a missing or short file.
    ASSERT_EQ(bytes.size(), 804u);
    // The index is 4 + 8 * 27 = 220. The three events leave 3 there, not 9, so the 3 passed with
    // each event is not added to the progress.
    EXPECT_EQ(bytes[4 + 8 * 27], 3);  // "kill 100 zombies": three, on disk
    traceUntil([&] { return menuIdle(); });
}

TEST_F(GameFlowTest, ATripEndChoosingTheTraderOrTheRobbersOpensThatScreen) {
    for (int screen : {clMenuManager::SUB_IDX_TRADE, clMenuManager::SUB_IDX_ROBBED}) {
        startRun();
        // Counted once the run is under way, so only warnings raised by the trip's end and the way
        // to the screen can make a difference.
        const int warnings = log().warningCount();
        game()->mEventPlayerCustom(screen);
        traceUntil([&] { return menuIdle(); });
        EXPECT_EQ(menus()->pLastRequestedIndex, screen);
        EXPECT_FALSE(log().contains("No screen for index " + std::to_string(screen))) << screen;
        EXPECT_EQ(log().warningCount(), warnings) << screen;
    }
}

// On a phone, with an interstitial loaded: this game over makes one due.
void GameFlowTest::interstitialDue() {
    // Call it during a run, just before the game over that is to show the ad. The ASSERT below
    // returns from this helper only: the calling test would go on with the counter not set.
    ads()->pMobileDevice = true;
    network_->deliver();  // the interstitial loads by itself after start-up
    // The network's report is picked up on a frame, so the ad counts as loaded only after this
    // step.
    session_->step();
    ASSERT_TRUE(ads()->mIsInterstitialLoaded());
    // One short of the threshold, so that the next game over reaches it and requests the ad.
    ads()->pCounter.pInterstitial = clAdManager::cREQUEST_COUNT_INTER - 1;
}

// While the ad is open the controller sits in Idle, and only the close report releases it.
TEST_F(GameFlowTest, InterstitialWaitEndsWhenTheAdCloses) {
    startRun();
    interstitialDue();
    game()->mEventPlayerGameOver();
    session_->step();
    EXPECT_EQ(game()->pPrgCtrl, Prg::Idle);
    EXPECT_EQ(ads()->pInterstitialsShown, 1);
    // Sixty frames are about one of the five seconds allowed, so the timeout cannot be what ends
    // this wait.
    session_->run(60);
    EXPECT_EQ(game()->pPrgCtrl, Prg::Idle);  // still waiting for the ad
    network_->deliver();                      // shown, then closed, from the network's thread
    auto back = traceUntil([&] { return menuIdle(); });
    // Entry 0 is the "Idle" recorded before the first step, so entry 1 is the first phase after
    // the wait.
    EXPECT_EQ(back.at(1), "Reset/FadeOut");
    EXPECT_EQ(back.back(), "MainMenu/Idle");
    EXPECT_FALSE(ads()->pRequest.pInterstitial);
}

// The cases share one session, so each lap ends in the menus for the next startRun(), and the
// search for the timeout warning covers the laps before it as well.
TEST_F(GameFlowTest, AFailedOrExpiredInterstitialLetsTheFlowGoOnAtOnce) {
    using End = engine::backends::headless::ScriptedAds::InterstitialEnd;
    for (End end : {End::FailToShow, End::Expire, End::RefuseAtOnce}) {
        startRun();
        interstitialDue();
        network_->scriptInterstitials({end});
        game()->mEventPlayerGameOver();
        session_->step();
        // A refusal comes back from the show call itself, with no delivery needed, so the flow may
        // have left Idle within that same step. The other two ends wait for the network to report.
        if (end != End::RefuseAtOnce) {
            EXPECT_EQ(game()->pPrgCtrl, Prg::Idle);
            network_->deliver();
        }
        // The report reaches the flow on the next frame: no five-second wait on a white screen.
        session_->run(2);
        EXPECT_EQ(game()->pPrgCtrl, Prg::Reset) << static_cast<int>(end);
        EXPECT_FALSE(ads()->pRequest.pInterstitial);
        traceUntil([&] { return menuIdle(); });
        EXPECT_FALSE(log().contains("did not close in time"));
    }
}

TEST_F(GameFlowTest, InterstitialThatNeverClosesTimesOutAndALateCloseIsIgnored) {
    startRun();
    interstitialDue();
    game()->mEventPlayerGameOver();
    session_->step();
    ASSERT_EQ(game()->pPrgCtrl, Prg::Idle);
    int framesWaiting = 0;
    // The bound of 1000 lets a missing timeout fail the checks below instead of hanging the test.
    while (game()->pPrgCtrl == Prg::Idle && framesWaiting < 1000) {
        session_->step();
        ++framesWaiting;
    }
    // Five seconds at 60 frames a second, give or take a frame.
    EXPECT_NEAR(framesWaiting, 300, 2);
    EXPECT_EQ(game()->pPrgCtrl, Prg::Reset);
    EXPECT_TRUE(log().contains("WARNING: The interstitial did not close in time"));
    traceUntil([&] { return menuIdle(); });
    // The ad finally reports closed: nothing happens.
    network_->deliver();
    session_->run(2);
    EXPECT_TRUE(menuIdle());
}

// The network is never told to deliver, so no ad is loaded although the device and the counter
// both call for one.
TEST_F(GameFlowTest, NoInterstitialWhenNoneIsLoaded) {
    startRun();
    ads()->pMobileDevice = true;
    ads()->pCounter.pInterstitial = clAdManager::cREQUEST_COUNT_INTER - 1;
    game()->mEventPlayerGameOver();
    // The request is raised by the game over whether or not an ad is ready. It is the next frame
    // that finds none and goes to Reset without passing through a wait.
    EXPECT_TRUE(ads()->pRequest.pInterstitial);
    session_->step();
    EXPECT_EQ(game()->pPrgCtrl, Prg::Reset);
    EXPECT_EQ(ads()->pInterstitialsShown, 0);
}

// The counterpart of the test above: here an ad has been delivered and the counter is due, but
// pMobileDevice is left as the session set it.
TEST_F(GameFlowTest, NoInterstitialOnTheDesktop) {
    startRun();
    network_->deliver();
    session_->step();
    ads()->pCounter.pInterstitial = clAdManager::cREQUEST_COUNT_INTER - 1;
    game()->mEventPlayerGameOver();
    EXPECT_TRUE(ads()->pRequest.pInterstitial);
    session_->step();
    EXPECT_EQ(game()->pPrgCtrl, Prg::Reset);
    EXPECT_EQ(ads()->pInterstitialsShown, 0);
}

// The same notification pauses and resumes, so posting it twice returns to the start. Pausing
// reaches the controller, the shared game data, the clock, the sound and the menus, and takes
// effect before the next frame.
TEST_F(GameFlowTest, PauseStopsTimeAndTheFlowAndOpensThePauseScreen) {
    startRun();
    clNotificationCenter::PostNotification(nullptr, "NTF_PAUSE");
    EXPECT_TRUE(game()->pPaused);
    EXPECT_TRUE(clGameData::pPaused);
    EXPECT_EQ(session_->runtime().time().timeScale(), 0.0f);
    EXPECT_TRUE(clGameRefs::pSoundManager->mIsPaused());
    EXPECT_EQ(menus()->pLastRequestedIndex, clMenuManager::SUB_IDX_PAUSE);
    // Paused: a game over is taken but the flow does not move on.
    game()->mEventPlayerGameOver();
    session_->run(30);
    EXPECT_EQ(game()->pPrgCtrl, Prg::GameOver);
    clNotificationCenter::PostNotification(nullptr, "NTF_PAUSE");
    EXPECT_FALSE(game()->pPaused);
    EXPECT_EQ(session_->runtime().time().timeScale(), 1.0f);
    EXPECT_TRUE(menus()->requestedClearMenus);
    // One frame is enough: the game over taken during the pause was held, not lost, and needs no
    // second event.
    session_->step();
    EXPECT_EQ(game()->pPrgCtrl, Prg::Reset);
}

// Focus changes act at once, without a frame. Losing it pauses only during a run, and regaining it
// undoes nothing; the continue button does.
TEST_F(GameFlowTest, LosingFocusPausesARunButNotTheMenus) {
    engine::backends::reportFocus(false);
    EXPECT_FALSE(game()->pPaused);  // in the menus nothing is paused
    engine::backends::reportFocus(true);
    startRun();
    engine::backends::reportFocus(false);
    EXPECT_TRUE(game()->pPaused);
    EXPECT_EQ(menus()->pLastRequestedIndex, clMenuManager::SUB_IDX_PAUSE);
    // Coming back leaves the run paused until the player continues.
    engine::backends::reportFocus(true);
    EXPECT_TRUE(game()->pPaused);
    game()->mEventBtContinue();
    EXPECT_FALSE(game()->pPaused);
}

TEST_F(GameFlowTest, AbandonAndRetryFromPauseTearTheRunDown) {
    struct Case {
        const char* button;
        std::function<void(clGameManager&)> press;
        bool expectRunAgain;
    };
    for (const Case& c : std::vector<Case>{{"menu", [](clGameManager& g) { g.mEventBtMenu(); }, false},
                                           {"retry", [](clGameManager& g) { g.mEventBtRetry(); }, true}}) {
        startRun();
        // A raw pointer, good only until the reset destroys the engine. It is read below before
        // any frame is stepped; after that only the NodeRef may be asked.
        clEngine* run = clGameRefs::pEngine.pScript.get();
        engine::NodeRef oldEngine = clGameRefs::pEngine.pObject;
        game()->mSetPause(true);
        c.press(*game());
        EXPECT_FALSE(game()->pPaused) << c.button;
        EXPECT_EQ(session_->runtime().time().timeScale(), 1.0f) << c.button;
        // Tear-down and disabling happen inside the button's handler, while the node itself goes
        // later, during the reset. The run must be inert in the frames between.
        EXPECT_TRUE(run->mIsTornDown()) << c.button;
        EXPECT_FALSE(run->pEnabled) << c.button;
        // Asking for a different engine object keeps the old run from passing as the new one.
        traceUntil([&] { return menuIdle() || (inGame() && clGameRefs::pEngine.pObject != oldEngine); });
        EXPECT_FALSE(oldEngine) << c.button;
        EXPECT_EQ(inGame(), c.expectRunAgain) << c.button;
        if (c.expectRunAgain) {
            ASSERT_TRUE(clGameRefs::pEngine.pScript) << c.button;
            EXPECT_FALSE(clGameRefs::pEngine.pScript->mIsTornDown()) << c.button;
            // The retry leaves a live run behind, so it is ended here to finish in the menus.
            game()->mEventPlayerGameOver();
            traceUntil([&] { return menuIdle(); });
        }
    }
}

TEST_F(GameFlowTest, TutorialIsOfferedOnceAndItsDeathRestartsWithoutSaving) {
    // The lessons themselves are not under test: an empty "Tutorial" child stands in for them
    // on every run the flow creates.
    auto withTutorial = [&] {
        // Called from the wait's condition, hence before each step, because the flow creates the
        // run at a moment the test does not control. The findChild check keeps it from adding a
        // second child.
        if (engine::Node* run = clGameRefs::pEngine.pObject.get(); run && !run->findChild(clEngine::cNAME_TUTORIAL)) {
            session_->runtime().scene().createNode(std::string(clEngine::cNAME_TUTORIAL), run);
        }
    };
    profile()->mSetTutorial(true);
    int saves = profile()->mSaveRequests();
    game()->mMenuPlay();
    EXPECT_FALSE(profile()->mGetTutorial());
    // Starting the tutorial clears the profile's flag and asks for a save right away, so the offer
    // is spent even if the lessons are never finished.
    EXPECT_EQ(profile()->mSaveRequests(), saves + 1);
    EXPECT_TRUE(clEngine::tutorialModeActive);
    traceUntil([&] {
        withTutorial();
        return inGame();
    });
    EXPECT_EQ(clGameData::pGame.pStart, clGameData::enGameStart::Tutorial);

    engine::NodeRef firstEngine = clGameRefs::pEngine.pObject;
    int gameOvers = ads()->pCounter.pInterstitial;
    game()->mEventPlayerGameOver();
    // A tutorial death goes to Reset inside the event and skips GameOver, the state from which the
    // ad wait is entered. The trace below therefore starts at "Reset/FadeOut" and leaves by
    // "Reset/PlayLevel".
    EXPECT_EQ(game()->pPrgCtrl, Prg::Reset);
    auto trace = traceUntil([&] {
        withTutorial();
        return inGame() && clGameRefs::pEngine.pObject != firstEngine;
    });
    EXPECT_THAT(trace, testing::ElementsAre("Reset/FadeOut", "Reset/ResetData", "Reset/DestroyObjs",
                                            "Reset/PlayLevel", "Start/FadeIn", "Start/PlayerControl", "Game"));
    EXPECT_EQ(profile()->mSaveRequests(), saves + 1);  // nothing saved by the death
    EXPECT_EQ(ads()->pCounter.pInterstitial, gameOvers);  // and no ad considered
    EXPECT_EQ(clGameData::pGame.pStart, clGameData::enGameStart::Tutorial);

    game()->mEventTutorialEnd();
    EXPECT_FALSE(clEngine::tutorialModeActive);
    traceUntil([&] { return inGame() && clGameData::pGame.pRunning; });
    EXPECT_EQ(clGameData::pGame.pStart, clGameData::enGameStart::Normal);
}

TEST_F(GameFlowTest, ATutorialRunWithNoTutorialPlaysANormalTripInstead) {
    // Nothing in this run leads the lessons: waiting for them would hold the run at its first
    // metre for ever.
    profile()->mSetTutorial(true);
    game()->mMenuPlay();
    // The run's own lessons are taken away as soon as the run is made.
    traceUntil([&] {
        if (engine::Node* run = clGameRefs::pEngine.pObject.get()) {
            if (engine::Node* lessons = run->findChild(clEngine::cNAME_TUTORIAL)) {
                // Renamed first, so a search by name misses the child even if the node outlasts
                // the destroy() call.
                lessons->setName("Gone");
                lessons->destroy();
            }
        }
        // The warning is the sign that the engine has looked for its lessons and found none; until
        // then the condition keeps removing them.
        return log().contains("this run has no tutorial");
    });
    traceUntil([&] {
        // The run and its jumper may not exist yet on some of these frames, so each link is
        // checked before it is followed.
        const clEngine* run = clGameRefs::pEngine.pScript.get();
        return inGame() && run && run->pEnabled && run->jumper && run->jumper->currentState == clJumper::ePlayerState::RUN;
    });
    ASSERT_TRUE(clGameRefs::pEngine.pScript);
    EXPECT_FALSE(clEngine::tutorialModeActive);
    EXPECT_EQ(clGameData::pGame.pStart, clGameData::enGameStart::Normal);
    EXPECT_EQ(clGameRefs::pEngine.pScript->enemyDispenser->mode, clEnemyDispenser::MODE_PATTERN);
    EXPECT_FALSE(profile()->mGetTutorial());
    // Exactly one: the fallback is decided once, not again on each frame.
    EXPECT_EQ(log().countContaining("WARNING: ENGINE: this run has no tutorial; playing a normal trip"), 1);
    // The trip counts down as any trip does.
    const int meters = clJumper::metersCount;
    // The count must start above zero to have room to fall during the 240 frames, about four
    // seconds, that follow.
    EXPECT_GT(meters, 0);
    for (int f = 0; f < 240; ++f) session_->step();
    EXPECT_LT(clJumper::metersCount, meters);
}

TEST_F(GameFlowTest, MissingEngineTemplateGoesBackToTheMenus) {
    // Puts a bare node in place of the real template, so the run is created but carries no engine
    // component.
    session_->runtime().templates().add("Engine", [](engine::Scene& s) { return s.createNode("NotAnEngine"); });
    game()->mMenuPlay();
    // The fault shows only on the way into the run, so the first wait follows the flow until it
    // gives up and resets, and the second brings it home.
    traceUntil([&] { return game()->pPrgCtrl == Prg::Reset; });
    traceUntil([&] { return menuIdle(); });
    EXPECT_TRUE(menuIdle());
    EXPECT_TRUE(clGameRefs::pEngine.mIsEmpty());
    EXPECT_TRUE(log().contains("ERROR: The template \"Engine\" has no engine component"));
}

TEST_F(GameFlowTest, ButtonsWithTheEngineAlreadyGoneDoNotCrash) {
    startRun();
    clGameRefs::pEngine.pObject->destroy();
    // Lets the destruction take effect, so that the button's handler meets an engine reference
    // whose node is gone.
    session_->step();
    game()->mEventBtMenu();
    traceUntil([&] { return menuIdle(); });
    EXPECT_TRUE(menuIdle());
}

}  // namespace

namespace {

TEST_F(GameFlowTest, RetryOnTheTutorialsPauseScreenStartsTheLessonsAgain) {
    profile()->mSetTutorial(true);
    game()->mMenuPlay();
    // Game alone is not enough here: the wait also asks for an enabled engine, so the pause and
    // retry act on a run that is really under way.
    traceUntil([&] { return inGame() && clGameRefs::pEngine.pScript && clGameRefs::pEngine.pScript->pEnabled; });
    ASSERT_TRUE(clEngine::tutorialModeActive);
    // The profile's flag is spent once the tutorial begins: only the retry itself can bring it back.
    ASSERT_FALSE(profile()->mGetTutorial());
    engine::NodeRef firstRun = clGameRefs::pEngine.pObject;
    game()->mSetPause(true);
    game()->mEventBtRetry();
    // The old run is in Game too, so the new one is told apart by its engine object.
    traceUntil([&] { return inGame() && clGameData::pGame.pRunning && clGameRefs::pEngine.pObject != firstRun; });
    EXPECT_FALSE(firstRun);
    EXPECT_TRUE(clEngine::tutorialModeActive);
    EXPECT_TRUE(game()->pTutorial);
    EXPECT_EQ(clGameData::pGame.pStart, clGameData::enGameStart::Tutorial);
    // Given up for the camp after all, it is over.
    game()->mEventBtMenu();
    traceUntil([&] { return menuIdle(); });
    EXPECT_FALSE(clEngine::tutorialModeActive);
    game()->mMenuPlay();
    traceUntil([&] { return inGame() && clGameData::pGame.pRunning; });
    EXPECT_EQ(clGameData::pGame.pStart, clGameData::enGameStart::Normal);
}

// Play again and retry part ways here: retry restores the tutorial, play again drops it and starts
// a normal trip.
TEST_F(GameFlowTest, PlayAgainFromTheTutorialStartsANormalRunWhoseDeathIsSaved) {
    profile()->mSetTutorial(true);
    game()->mMenuPlay();
    traceUntil([&] { return inGame() && clGameRefs::pEngine.pScript && clGameRefs::pEngine.pScript->pEnabled; });
    ASSERT_EQ(clGameData::pGame.pStart, clGameData::enGameStart::Tutorial);
    engine::NodeRef tutorialRun = clGameRefs::pEngine.pObject;
    game()->mEventBtPlayAgain();
    traceUntil([&] { return inGame() && clGameData::pGame.pRunning && clGameRefs::pEngine.pObject != tutorialRun; });
    EXPECT_FALSE(game()->pTutorial);
    EXPECT_FALSE(clEngine::tutorialModeActive);
    EXPECT_EQ(clGameData::pGame.pStart, clGameData::enGameStart::Normal);
    // Its death is a normal one: saved, and on to the game-over screen rather than a replay.
    const int saves = profile()->mSaveRequests();
    game()->mEventPlayerGameOver();
    EXPECT_EQ(profile()->mSaveRequests(), saves + 1);
    traceUntil([&] { return menuIdle(); });
    EXPECT_EQ(menus()->pLastRequestedIndex, clMenuManager::SUB_IDX_GAME_OVER);
}

TEST_F(GameFlowTest, EveryWayOutOfATutorialLeavesTutorialMode) {
    // Given up from the pause screen for the camp, the tutorial is over: the next run from the
    // map is a trip whose distance counts down.
    struct Case {
        const char* button;
        void (clGameManager::*press)();
    };
    for (const Case c : {Case{"menu", &clGameManager::mEventBtMenu}}) {
        SCOPED_TRACE(c.button);
        profile()->mSetTutorial(true);
        game()->mMenuPlay();
        traceUntil([&] { return inGame() && clGameRefs::pEngine.pScript && clGameRefs::pEngine.pScript->pEnabled; });
        ASSERT_TRUE(clEngine::tutorialModeActive);
        game()->mSetPause(true);
        (game()->*c.press)();
        // Tutorial mode ends inside the handler. Were the static left set, the next run would
        // start as a tutorial again.
        EXPECT_FALSE(clEngine::tutorialModeActive);
        EXPECT_FALSE(game()->pTutorial);
        // Accepts either destination, the menus or straight into a run, so a case for another
        // button fits without changing the loop. Only from the menus does a new run have to be
        // started.
        traceUntil([&] { return menuIdle() || (inGame() && clGameData::pGame.pRunning); });
        if (menuIdle()) {
            game()->mMenuPlay();
            traceUntil([&] { return inGame() && clGameData::pGame.pRunning; });
        }
        EXPECT_FALSE(clEngine::tutorialModeActive);
        EXPECT_EQ(clGameData::pGame.pStart, clGameData::enGameStart::Normal);
        // The distance falls only while the jumper runs, so its start value is read after RUN is
        // reached and not during the entrance.
        traceUntil([&] {
            const clEngine* run = clGameRefs::pEngine.pScript.get();
            return run && run->jumper && run->jumper->currentState == clJumper::ePlayerState::RUN;
        });
        const int meters = clJumper::metersCount;
        for (int f = 0; f < 240; ++f) session_->step();
        EXPECT_LT(clJumper::metersCount, meters);
        // Back to the camp for the next case.
        game()->mEventBtMenu();
        traceUntil([&] { return menuIdle(); });
    }
}

}  // namespace
