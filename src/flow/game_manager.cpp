#include "flow/game_manager.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/backends/focus.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "progression/mission_system.h"
#include "progression/profile_manager.h"
#include "progression/trip_state.h"
#include "run/engine.h"
#include "run/main_camera.h"
#include "run/road/curved_manager.h"
#include "run/road/road_manager.h"
#include "services/ad_manager.h"
#include "services/game_center_wrapper.h"
#include "services/sound_manager.h"
#include "ui/background_manager.h"
#include "ui/menu_manager.h"
#include "ui/screen_fader.h"
#include "ui/theme_manager.h"

namespace {
clMenuManager* menuManager() { return clGameRefs::pMenuManager.pScript.get(); }
}  // namespace

bool clGameManager::receiveMessage(std::string_view aName, const engine::Message* aMessage) {
    static const engine::MessageTable table{
        engine::MessageTable<clGameManager>::on("NTF_PAUSE", &clGameManager::NTF_PAUSE),
    };
    return table.dispatch(*this, aName, aMessage);
}

void clGameManager::onCreate() {
    clNotificationCenter::AddObserver(this, "NTF_PAUSE");
    // Signed in once a launch, so the best score can be posted at the end of each run.
    clGameCenterWrapper::instance().GooglePlaySignIn();
    engine::ComponentRef<clGameManager> self = this;
    pFocusHandler = engine::backends::addFocusHandler([self](bool aHasFocus) {
        if (clGameManager* game = self.get(); game && !aHasFocus) game->mFocusLost();
    });
}

void clGameManager::onDestroy() {
    clNotificationCenter::RemoveObserver(this, "NTF_PAUSE");
    engine::backends::removeFocusHandler(pFocusHandler);
}

void clGameManager::mFocusLost() {
    // Sent to the background mid-run, as a phone does: the run waits on the pause screen.
    if (pPrgCtrl == enPrgCtrl::Game && !pPaused) mSetPause(true);
}

void clGameManager::onFirstFrame() {
    clGameRefs::pGameManager = this;
    pEnabled = true;
    pPrgCtrl = enPrgCtrl::Null;
}

void clGameManager::onUpdate() {
    if (!pEnabled || clGameData::pPaused) return;
    switch (pPrgCtrl) {
        case enPrgCtrl::Start:
            mStartSequence();
            break;
        case enPrgCtrl::MainMenu:
            mMainMenuPhase();
            break;
        case enPrgCtrl::GameOver:
            mGameOverStep();
            break;
        case enPrgCtrl::Idle:
            mIdleStep();
            break;
        case enPrgCtrl::Reset:
            mResetSequence();
            break;
        case enPrgCtrl::Null:
        case enPrgCtrl::Game:
            break;
    }
}

bool clGameManager::mFade(float aBegin, float aEnd, bool aKillWhenDone) {
    return clScreenFader::mFade(cFADE_DEPTH, engine::Color::white(), aBegin, aEnd, cFADE_TIME, aKillWhenDone);
}

void clGameManager::mCreateMainMenu() {
    if (clMenuManager* menus = menuManager()) {
        clThemeManager::NextTheme();
        menus->RequestMenuIndex(clMenuManager::SUB_IDX_MAIN_MENU);
        return;
    }
    engine::Scene* scene = engine::Scene::current();
    engine::Node* node = scene ? scene->find("MenuManager") : nullptr;
    clGameRefs::pMenuManager.mAssign(node);
    if (clMenuManager* menus = menuManager()) {
        menus->Initialize();
    } else {
        engine::log().error("MenuManager not found: no menu can be shown");
    }
}

void clGameManager::mMainMenuPhase() {
    switch (pMainMenu) {
        case enMenuCtrl::FadeIn:
            if (!mFade(1.0f, 0.0f, true)) pMainMenu = enMenuCtrl::Idle;
            break;
        case enMenuCtrl::FadeOut:
            if (!mFade(0.0f, 1.0f, false)) {
                pMainMenu = enMenuCtrl::Null;
                mPlayGame();
            }
            break;
        case enMenuCtrl::Idle:
        case enMenuCtrl::Null:
            break;
    }
}

void clGameManager::mMenuPlay() {
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    pTutorial = profile && profile->mGetTutorial();
    clGameData::pGame.pStart = pTutorial ? clGameData::enGameStart::Tutorial : clGameData::enGameStart::Normal;
    if (pTutorial) {
        profile->mSetTutorial(false);
        profile->mSaveData();
        clEngine::tutorialModeActive = true;
    }
    if (clMenuManager* menus = menuManager()) menus->RequestClearMenu();
    pMainMenu = enMenuCtrl::FadeOut;
}

bool clGameManager::mCreateEngine() {
    engine::Node* node = engine::templates().instantiate(clGameDefs::cNAME_ENGINE);
    if (!node) return false;
    node->setName(std::string(clGameDefs::cNAME_ENGINE));
    clGameRefs::pEngine.mAssign(node);
    if (!clGameRefs::pEngine.pScript) {
        engine::log().error("The template \"Engine\" has no engine component");
        node->destroy();
        clGameRefs::pEngine.mClear();
        return false;
    }
    return true;
}

void clGameManager::mPlayGame() {
    clGameData::mReset();
    // A run has its road and the game camera, whoever started it (the map does this already;
    // a restart, the tutorial and the command line's trip come here straight).
    if (clBackgroundManager::currentBgID != clBackgroundManager::BG_ID_NONE) {
        clBackgroundManager::RequestBackground(clBackgroundManager::BG_ID_NONE);
    }
    clRoadManager::Show();
    clGameData::pGame.pStart = pTutorial ? clGameData::enGameStart::Tutorial : clGameData::enGameStart::Normal;
    if (!mCreateEngine()) {
        // No run can start: go back to the menus rather than hang on a white screen.
        mResetFrom(enResetGame::MainMenu);
        return;
    }
    clMissionSystem::ResetMissionSlotsForNewRun();
    clMissionSystem::NotifyMissionEvent(clMissionSystem::MISSION_EVENT_PLAY_GAME, 1, nullptr);
    clTripState::mCountTripStart();
    pPrgCtrl = enPrgCtrl::Start;
    pStartSeq = enStartSeq::FadeIn;
    pPauseAsked = false;
}

void clGameManager::mStartSequence() {
    switch (pStartSeq) {
        case enStartSeq::FadeIn:
            if (!mFade(1.0f, 0.0f, true)) {
                clGameData::pGame.pRunning = true;
                pStartSeq = enStartSeq::PlayerControl;
            }
            break;
        case enStartSeq::PlayerControl:
            pPrgCtrl = enPrgCtrl::Game;
            pStartSeq = enStartSeq::Null;
            if (pPauseAsked) {
                pPauseAsked = false;
                mSetPause(true);
            }
            break;
        case enStartSeq::Null:
        case enStartSeq::Enter:
            break;
    }
}

void clGameManager::mEventPlayerGameOver() {
    clMissionSystem::NotifyMissionEvent(clMissionSystem::MISSION_EVENT_SCORE, clGameData::pProperties.pScore, nullptr);
    clMissionSystem::EvaluateMissionSlotsCompletion();
    clGameData::pGame.pRunning = false;
    // A death opens the game-over screen, never the screen of an earlier trip's decision.
    pResetCustom = clMenuManager::SUB_IDX_GAME_OVER;
    if (clGameData::pGame.pStart == clGameData::enGameStart::Tutorial) {
        mResetFrom(enResetGame::PlayLevel);
        return;
    }
    if (clAdManager* ads = clGameRefs::pAdManager.get()) ads->mAvaliate();
    if (clProfileManager* profile = clGameRefs::pProfileManager.get()) profile->mSaveData();
    mGameCenterPostScore();
    // The road's music ends with the run; the game-over screen brings the menu's back.
    if (clSoundManager* sound = clGameRefs::pSoundManager.get()) {
        sound->mStopMusic();
        sound->mPlaySound(clGameDefs::cSOUND_GAME_OVER);
    }
    pPrgCtrl = enPrgCtrl::GameOver;
}

void clGameManager::mEventPlayerCustom(int aValue) {
    pResetCustom = aValue;
    ++clTripState::pTripsFinished;
    // A finished trip's metres count for the "run 100m" missions as a death's do.
    clMissionSystem::NotifyMissionEvent(clMissionSystem::MISSION_EVENT_SCORE, clGameData::pProperties.pScore, nullptr);
    // A finished trip keeps its missions' progress as a death does: a reward taken at the camp
    // must not come back after a restart.
    clMissionSystem::EvaluateMissionSlotsCompletion();
    if (clSoundManager* sound = clGameRefs::pSoundManager.get()) sound->mStopMusic();
    if (clAdManager* ads = clGameRefs::pAdManager.get()) ads->mAvaliate();
    if (clProfileManager* profile = clGameRefs::pProfileManager.get()) profile->mSaveData();
    if (clGameData::pGame.pStart == clGameData::enGameStart::Normal) mGameCenterPostScore();
    pPrgCtrl = enPrgCtrl::GameOver;
}

void clGameManager::mGameCenterPostScore() {
    const clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!profile) return;
    int previous = 0, current = 0, best = 0;
    bool newBest = false;
    profile->mGetScore(previous, current, best, newBest);
    clGameCenterWrapper::instance().mReportScore(best, "");
}

void clGameManager::mGameOverStep() {
    clAdManager* ads = clGameRefs::pAdManager.get();
    if (ads && ads->pRequest.pInterstitial && ads->mIsInterstitialLoaded()) {
        // Waiting before the show: a close (or a failure) reported inside the call resumes the flow.
        pInterstitialWait = 0.0f;
        pPrgCtrl = enPrgCtrl::Idle;
        ads->mShowInterstitial();
        return;
    }
    mRequestGameOverMenu();
}

void clGameManager::mIdleStep() {
    // Ads run on real time; the game's own time may be scaled.
    pInterstitialWait += engine::time().unscaledFrameTime();
    if (pInterstitialWait >= cGAMEOVER_TIMEOUT_INTERSTITIAL) {
        engine::log().warning("The interstitial did not close in time; going on without it");
        mRequestGameOverMenu();
    }
}

void clGameManager::mShowGameResults() {
    // Only while waiting: a close that arrives after the timeout has nothing left to resume.
    if (pPrgCtrl != enPrgCtrl::Idle) return;
    mRequestGameOverMenu();
}

void clGameManager::mRequestGameOverMenu() {
    pInterstitialWait = 0.0f;
    mResetFrom(enResetGame::Custom);
}

void clGameManager::mResetFrom(enResetGame aTarget) {
    // Only a tutorial's own restart (its death) keeps tutorial mode; every way back to the
    // menus leaves it, so the next trip from the map counts its distance down.
    if (aTarget != enResetGame::PlayLevel) mLeaveTutorial();
    pResetGame = enResetGame::FadeOut;
    pResetTarget = aTarget;
    pPrgCtrl = enPrgCtrl::Reset;
}

void clGameManager::mHoldersDestroy() {
    if (engine::Node* node = clGameRefs::pEngine.pObject.get()) {
        if (clEngine* run = clGameRefs::pEngine.pScript.get()) run->mTeardownRun();
        node->destroy();
    }
    clGameRefs::pEngine.mClear();
}

void clGameManager::mResetSequence() {
    switch (pResetGame) {
        case enResetGame::FadeOut:
            if (!mFade(0.0f, 1.0f, false)) {
                if (clMainCamera* camera = clGameRefs::pMainCamera.pScript.get()) camera->SetDeathBackgroundState(false);
                if (clMenuManager* menus = menuManager()) menus->RequestClearMenu();
                pResetGame = enResetGame::ResetData;
            }
            break;
        case enResetGame::ResetData:
            clGameData::mReset();
            if (clCurvedManager* curved = clGameRefs::pCurvedManager.get()) curved->mReset();
            pResetGame = enResetGame::DestroyObjs;
            break;
        case enResetGame::DestroyObjs:
            mHoldersDestroy();
            if (engine::Scene* scene = engine::Scene::current()) scene->requestCollection();
            pResetGame = pResetTarget;
            break;
        case enResetGame::MainMenu:
            pResetGame = enResetGame::Null;
            pMainMenu = enMenuCtrl::Null;
            pPrgCtrl = enPrgCtrl::Null;
            pStartSeq = enStartSeq::Null;
            mCreateMainMenu();
            pMainMenu = enMenuCtrl::FadeIn;
            pPrgCtrl = enPrgCtrl::MainMenu;
            break;
        case enResetGame::PlayLevel:
            pResetGame = enResetGame::Null;
            pMainMenu = enMenuCtrl::Null;
            pPrgCtrl = enPrgCtrl::Null;
            pStartSeq = enStartSeq::Null;
            mPlayGame();
            break;
        case enResetGame::Custom: {
            clMenuManager* menus = menuManager();
            int screen = pResetCustom;
            if (menus && !menus->mHasScreen(screen)) {
                // A screen this build has no template for: the camp rather than nothing.
                engine::log().warning("No screen for index " + std::to_string(screen) + " yet: back to the camp");
                screen = clMenuManager::SUB_IDX_MAIN_MENU;
            }
            if (screen == clMenuManager::SUB_IDX_MAIN_MENU) {
                // Every return to the camp shows the next theme.
                mCreateMainMenu();
            } else if (menus) {
                menus->RequestMenuIndex(screen);
            }
            pMainMenu = enMenuCtrl::FadeIn;
            pPrgCtrl = enPrgCtrl::MainMenu;
            break;
        }
        case enResetGame::Null:
        case enResetGame::Shop:
            break;
    }
}

void clGameManager::mSetPause(bool aPaused) {
    pPaused = aPaused;
    clGameData::pPaused = aPaused;
    engine::time().setTimeScale(aPaused ? 0.0f : 1.0f);
    if (clSoundManager* sound = clGameRefs::pSoundManager.get()) sound->mPause(aPaused);
    if (clMenuManager* menus = menuManager()) {
        if (aPaused) {
            menus->RequestMenuIndex(clMenuManager::SUB_IDX_PAUSE);
        } else {
            menus->RequestClearMenu();
        }
    }
}

void clGameManager::NTF_PAUSE(const clNotification&) {
    // Only a run that plays pauses: a pause asked for during the fades after a run's end
    // would send the reset somewhere else.
    if (!pPaused && pPrgCtrl == enPrgCtrl::Start && pStartSeq == enStartSeq::FadeIn) {
        pPauseAsked = true;  // the trip is fading in: it pauses as soon as it plays
        return;
    }
    if (!pPaused && (pPrgCtrl != enPrgCtrl::Game || !clGameData::pGame.pRunning)) return;
    mSetPause(!pPaused);
}

void clGameManager::mLeaveTutorial() {
    clEngine::tutorialModeActive = false;
    pTutorial = false;
}

void clGameManager::mAbandonRun(enResetGame aTarget) {
    mSetPause(false);
    // A tutorial given up (for the camp, or to try again) is over: the next run is a trip.
    mLeaveTutorial();
    // Abandoned runs skip the engine's own finish: tear it down so nothing of it stays behind.
    if (clEngine* run = clGameRefs::pEngine.pScript.get()) {
        run->mEnabled(false);
        run->mTeardownRun();
    }
    mResetFrom(aTarget);
}

void clGameManager::mEventBtMenu() { mAbandonRun(enResetGame::MainMenu); }

void clGameManager::mEventBtRetry() {
    // Trying the tutorial again starts its lessons over: the profile's flag was spent when it began.
    const bool tutorial = pTutorial;
    mAbandonRun(enResetGame::PlayLevel);
    if (tutorial) {
        pTutorial = true;
        clEngine::tutorialModeActive = true;
    }
}

void clGameManager::mEventBtContinue() { mSetPause(false); }

void clGameManager::mEventBtPlayAgain() {
    // The next run is a normal one in full: a tutorial start kept here would make its death
    // replay without a save.
    mLeaveTutorial();
    mResetFrom(enResetGame::PlayLevel);
}

void clGameManager::mEventTutorialEnd() {
    clGameData::pGame.pRunning = false;
    mLeaveTutorial();
    mResetFrom(enResetGame::PlayLevel);
}

std::string_view clGameManager::mStateName(enPrgCtrl aState) {
    switch (aState) {
        case enPrgCtrl::Null: return "Null";
        case enPrgCtrl::Idle: return "Idle";
        case enPrgCtrl::Start: return "Start";
        case enPrgCtrl::MainMenu: return "MainMenu";
        case enPrgCtrl::Game: return "Game";
        case enPrgCtrl::GameOver: return "GameOver";
        case enPrgCtrl::Reset: return "Reset";
    }
    return "Null";
}
