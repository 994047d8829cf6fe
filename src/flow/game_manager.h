// The top-level state machine: menus to a run and back, the end-of-run events, the
// interstitial wait, the reset that clears a run away, and pause.
#pragma once

#include <string_view>

#include "core/game_flow.h"
#include "core/game_refs.h"
#include "core/notification_center.h"
#include "engine/message.h"

class clGameManager final : public clGameFlow {
public:
    enum class enPrgCtrl { Null = 0, Idle = 1, Start = 2, MainMenu = 3, Game = 4, GameOver = 5, Reset = 6 };
    enum class enStartSeq { Null = 0, FadeIn = 1, Enter = 2, PlayerControl = 3 };
    enum class enResetGame {
        Null = 0,
        FadeOut = 1,
        ResetData = 2,
        DestroyObjs = 3,
        MainMenu = 4,
        PlayLevel = 5,
        Shop = 6,
        Custom = 7
    };
    enum class enMenuCtrl { Null = 0, FadeIn = 1, Idle = 2, FadeOut = 3 };

    // Longest wait for an interstitial to close before the flow goes on without it.
    static constexpr float cGAMEOVER_TIMEOUT_INTERSTITIAL = 5.0f;
    static constexpr float cGAMEOVER_TIMEOUT_POPMSG = 2.0f;
    static constexpr float cFADE_TIME = 0.25f;
    static constexpr int cFADE_DEPTH = -10;

    void mCreateMainMenu();
    void mMenuPlay() override;
    void mEventPlayerGameOver() override;
    void mEventPlayerCustom(int aValue) override;
    // The profile's best score to the game service's leaderboard; run after the save at the end
    // of every run that is not the tutorial.
    void mGameCenterPostScore();
    void mShowGameResults() override;
    void mEventBtMenu() override;
    void mEventBtRetry() override;
    void mEventBtContinue() override;
    void mEventBtPlayAgain() override;
    void mEventTutorialEnd() override;
    void NTF_PAUSE(const clNotification& aNotification);
    void mSetPause(bool aPaused) override;
    // Tutorial mode off, and the next run no tutorial.
    void mLeaveTutorial();
    // The window lost focus (the game went to the background).
    void mFocusLost();

    static std::string_view mStateName(enPrgCtrl aState);
    // The registered controller as itself (the registry holds it as a clGameFlow).
    static clGameManager* mRegistered() { return static_cast<clGameManager*>(clGameRefs::pGameManager.get()); }

    bool pEnabled = false;
    enPrgCtrl pPrgCtrl = enPrgCtrl::Null;
    enStartSeq pStartSeq = enStartSeq::Null;
    enResetGame pResetGame = enResetGame::Null;
    enResetGame pResetTarget = enResetGame::Null;
    enMenuCtrl pMainMenu = enMenuCtrl::Null;
    bool pPaused = false;
    // A pause asked for while the trip fades in: taken the moment the run plays, not lost.
    bool pPauseAsked = false;
    bool pTutorial = false;
    int pResetCustom = 0;
    // Time spent waiting in Idle for the interstitial to close (unscaled seconds).
    float pInterstitialWait = 0.0f;
    int pFocusHandler = 0;

    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void mPlayGame();
    bool mCreateEngine();
    void mRequestGameOverMenu();
    void mHoldersDestroy();
    void mStartSequence();
    void mMainMenuPhase();
    void mGameOverStep();
    void mIdleStep();
    void mResetSequence();
    void mResetFrom(enResetGame aTarget);
    void mAbandonRun(enResetGame aTarget);
    static bool mFade(float aBegin, float aEnd, bool aKillWhenDone);
};
