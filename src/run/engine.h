// The run's engine: created from the template "Engine" at every run start and destroyed in
// every reset. For now it carries the run-wide statics and the teardown contract; the run
// loop itself arrives with the run core.
#pragma once

#include "platform/scene.h"

class clEngine final : public engine::Component {
public:
    static constexpr float cSCROLL_FACTOR_START = 1.2f;

    // Run speed: every moving run object multiplies its motion by it.
    static float scrollFactor;
    static bool tutorialModeActive;

    void mEnabled(bool aEnabled) { pEnabled = aEnabled; }

    // Leaves nothing of the run on long-lived objects: observers unregistered, pooled objects
    // parked again, road-block lists cleared. Counts no statistics and saves no ammunition, so
    // it suits an abandoned or restarted run. Safe to call more than once; the reset calls it
    // before the engine's object is destroyed.
    void mTeardownRun();
    bool mIsTornDown() const { return pTornDown; }

    bool pEnabled = true;

    static void mResetStatics();

protected:
    void onDestroy() override { mTeardownRun(); }

private:
    bool pTornDown = false;
};
