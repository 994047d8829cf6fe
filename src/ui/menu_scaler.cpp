/*
 * Blends an element's scale between two sizes, one interpolator pass at a time. mStart sets the
 * state and restarts the interpolator; onUpdate then advances it, applies the blended scale and,
 * when the pass ends, lets the style decide whether to stop, replay or enter a second phase. In
 * the idle state onUpdate leaves the scale alone.
 */
#include "ui/menu_scaler.h"

#include "engine/node.h"

namespace {
engine::Vec3 lerp3(const engine::Vec3& a, const engine::Vec3& b, float t) {
    return {engine::lerp(a.x, b.x, t), engine::lerp(a.y, b.y, t), engine::lerp(a.z, b.z, t)};
}
}  // namespace

// Looked up on every use, so the component's own object is scaled whenever scaleSprite gives no
// node.
engine::Transform& clMenuScaler::mTarget() {
    engine::Node* target = scaleSprite.get();
    return target ? target->transform() : transform();
}

void clMenuScaler::mApply(const engine::Vec3& aScale) { mTarget().setLocalScale(aScale); }

void clMenuScaler::mSetUp() {
    if (pSetUp) return;
    pSetUp = true;
    currentState = initialState;
    pInterpolator = std::make_unique<clInterpolator>(interpolationTime, 0.0f, interpolationLoopDelay, false);
    // The element is put at the end its run leaves from: one that is to scale out is first shown
    // scaled in.
    if (initialState == STATE_SCALE_OUT) mApply(scaledInScale);
    if (initialState == STATE_SCALE_IN) mApply(scaledOutScale);
}

void clMenuScaler::mRestart(float aTime, float aDelay) {
    pInterpolator->interpolationTime = aTime;
    pInterpolator->waveStartDelay = aDelay;
    pInterpolator->reset();
    pInterpolator->start();
}

void clMenuScaler::mStart(STATE aState, bool bypassLoopCountReset) {
    mSetUp();
    float time = interpolationTime;
    float delay = interpolationLoopDelay;
    // With a time of 0.5 and an overshot of 0.2, scaling out takes 0.1 for each phase, since the
    // settling phase reuses the interpolator's time.
    if (aState == STATE_SCALE_OUT && style == STYLE_OVERSHOT && proportionalOvershotTime) {
        time *= overshot;
        delay *= overshot;
    }
    mRestart(time, delay);
    if (!bypassLoopCountReset) loopCount = 0;
    pPhase = 0;
    currentState = aState;
}

void clMenuScaler::ScaleIn(bool bypassLoopCountReset) { mStart(STATE_SCALE_IN, bypassLoopCountReset); }
void clMenuScaler::ScaleOut(bool bypassLoopCountReset) { mStart(STATE_SCALE_OUT, bypassLoopCountReset); }

// Setup goes first, since a later one would put currentState back to initialState.
void clMenuScaler::SetScaledIn() {
    mSetUp();
    mApply(scaledInScale);
    currentState = STATE_IDLE;
}

void clMenuScaler::SetScaledOut() {
    mSetUp();
    mApply(scaledOutScale);
    currentState = STATE_IDLE;
}

void clMenuScaler::onUpdate() {
    mSetUp();
    if (currentState != STATE_SCALE_IN && currentState != STATE_SCALE_OUT) return;
    const bool in = currentState == STATE_SCALE_IN;
    const bool done = pInterpolator->process() == clInterpolator::DIR_CHANGED;
    const float t = pInterpolator->currentIntepolationValue;
    const engine::Vec3 bump{overshot, overshot, overshot};
    engine::Vec3 from = in ? scaledOutScale : scaledInScale;
    engine::Vec3 to = in ? scaledInScale : scaledOutScale;
    if (style == STYLE_OVERSHOT) {
        // Both ways bump past the scaled-in size, then settle on it: an element that scaled in
        // must stay on screen.
        const engine::Vec3 peak = scaledInScale + bump;
        // With a scaled-in size of 1, a scaled-out size of 0 and an overshot of 0.2, scaling in
        // goes 0 to 1.2 to 1, and scaling out 1 to 1.2 to 1.
        if (pPhase == 0) {
            from = in ? scaledOutScale : scaledInScale;
            to = peak;
        } else {
            from = peak;
            to = scaledInScale;
        }
    }
    // Applied before the end test, so the last value of a pass is shown too.
    mApply(lerp3(from, to, t));
    if (!done) return;
    switch (style) {
        case STYLE_DEFAULT:
            currentState = STATE_IDLE;
            break;
        case STYLE_LOOP:
            mStart(currentState, false);
            break;
        case STYLE_LOOP_ONCE:
            // From a count of 0, the first pass makes it 1 and replays with the count kept; the
            // second makes it 2 and stops.
            if (++loopCount >= 2) {
                currentState = STATE_IDLE;
            } else {
                const STATE again = currentState;
                mStart(again, true);
            }
            break;
        case STYLE_OVERSHOT:
            if (pPhase == 0) {
                mRestart(pInterpolator->interpolationTime, 0.0f);
                pPhase = 1;
            } else {
                currentState = STATE_IDLE;
            }
            break;
    }
}
