/*
 * Each process() call moves a small state machine on by one step: waveState 0 waits, 1 sweeps and
 * 2 holds, after which the direction flips and it sweeps back. The position is read from
 * currentIntepolationValue, and the return value reports the arrival at either end once.
 */
#include "core/interpolator.h"

#include "engine/time.h"

const float* clInterpolator::pRunScrollFactor = nullptr;

clInterpolator::clInterpolator(float interpolationTime_, float waveDelay_, float waveStartDelay_,
                               bool useEngineScrollFactor)
    : interpolationTime(interpolationTime_),
      waveDelay(waveDelay_),
      waveStartDelay(waveStartDelay_),
      usingEngineScrollFactor(useEngineScrollFactor) {}

// Leaves currentState and the durations alone, so a paused interpolator stays paused after a
// reset.
void clInterpolator::reset() {
    internalInterpolationCurrentValue = 0.0f;
    currentIntepolationValue = 0.0f;
    waveDirection = 1.0f;
    waveState = 0;
    waveElapsedTime = 0.0f;
}

int clInterpolator::process() {
    if (currentState == STATE_PAUSED) return INTERPOLATING;
    const engine::Time& time = engine::time();
    float step;
    if (time.timeScale() == 0.0f) {
        // With the time scale at zero the run's speed factor is not applied either.
        step = engine::Time::kPausedStep;
    } else {
        step = time.frameTime();
        if (usingEngineScrollFactor && pRunScrollFactor) step *= *pRunScrollFactor;
    }

    if (waveState == 0) {
        currentIntepolationValue = 0.0f;
        waveElapsedTime += step;
        if (waveElapsedTime < waveStartDelay) return INTERPOLATING;
        // The call that ends the wait goes straight on to sweep with its full step; the surplus
        // waiting time is dropped.
        waveState = 1;
        waveElapsedTime = 0.0f;
    }

    int result = INTERPOLATING;
    if (waveState == 1) {
        float value = internalInterpolationCurrentValue;
        // A zero sweep time means the sweep is instant.
        if (interpolationTime > 0.0f) {
            // With a sweep time of 0.5 and steps of 0.1, the value moves 0.2 per call and lands
            // after five.
            value += step / interpolationTime * waveDirection;
        } else {
            value = waveDirection > 0.0f ? 1.0f : 0.0f;
        }
        // A sweep lands on its end in the frame its time runs out, float rounding or not.
        constexpr float kEndTolerance = 1e-5f;
        // The direction test keeps a downward sweep that has barely left 1 from reporting the
        // upper end again.
        if (value >= 1.0f - kEndTolerance && waveDirection > 0.0f) {
            value = 1.0f;
            waveState = 2;
            result = DIR_CHANGED;
        } else if (value <= kEndTolerance && waveDirection < 0.0f) {
            value = 0.0f;
            waveState = 2;
            result = COMPLETED;
        }
        internalInterpolationCurrentValue = value;
        currentIntepolationValue = value;
    }

    if (waveState == 2) {
        currentIntepolationValue = waveDirection > 0.0f ? 1.0f : 0.0f;
        // The landing call's own step counts towards the hold: with a delay of 0.25 and steps of
        // 0.1, the direction flips on the second call after landing.
        waveElapsedTime += step;
        if (waveElapsedTime >= waveDelay) {
            waveState = 1;
            waveElapsedTime = 0.0f;
            waveDirection = -waveDirection;
        }
    }
    return result;
}
