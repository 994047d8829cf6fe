#include "run/engine.h"

float clEngine::scrollFactor = clEngine::cSCROLL_FACTOR_START;
bool clEngine::tutorialModeActive = false;

void clEngine::mTeardownRun() {
    if (pTornDown) return;
    pTornDown = true;
    pEnabled = false;
}

void clEngine::mResetStatics() {
    scrollFactor = cSCROLL_FACTOR_START;
    tutorialModeActive = false;
}
