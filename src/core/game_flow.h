// What the layers below the game flow may ask of it: the run reports how it ended, the screens
// start a run or answer the game-over and pause buttons, the ad manager reports that an
// interstitial closed. The flow layer's clGameManager implements it and registers itself in
// clGameRefs::pGameManager when it is created; callers find it there and check for null.
#pragma once

#include "engine/component.h"

class clGameFlow : public engine::Component {
public:
    // The map screen's play: fade out, build the run, fade in.
    virtual void mMenuPlay() = 0;
    // The run ended in a death.
    virtual void mEventPlayerGameOver() = 0;
    // The trip ended at its decision point; the screen index to open after it.
    virtual void mEventPlayerCustom(int aValue) = 0;
    // The interstitial (if any) closed: go on to the screen the run's end chose.
    virtual void mShowGameResults() = 0;
    virtual void mEventBtMenu() = 0;
    virtual void mEventBtRetry() = 0;
    virtual void mEventBtContinue() = 0;
    virtual void mEventBtPlayAgain() = 0;
    virtual void mEventTutorialEnd() = 0;
    virtual void mSetPause(bool aPaused) = 0;
};
