/*
 * Moves a colour between fadedOutColor and fadedInColor, one interpolator step per update. Each
 * public entry point runs mSetUp first, so a fade may be asked for before the first frame. From
 * there mStart arms the interpolator, onUpdate blends and applies, and mFinished picks the next
 * state by style. Subclasses hook in at mPrepare, mCanFade, mApply and mFinished.
 */
#include "ui/color_fade.h"

#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"

namespace {
// Without all channels only alpha moves, on the faded-in colour's RGB.
engine::Color blend(const engine::Color& a, const engine::Color& b, float t, bool allChannels, const engine::Color& rgb) {
    if (!allChannels) return {rgb.r, rgb.g, rgb.b, engine::lerp(a.a, b.a, t)};
    return {engine::lerp(a.r, b.r, t), engine::lerp(a.g, b.g, t), engine::lerp(a.b, b.b, t), engine::lerp(a.a, b.a, t)};
}
}  // namespace

void clColorFade::mSetUp() {
    if (pSetUp) return;
    // Raised before mPrepare runs, so a call back into mSetUp from an override returns at once.
    pSetUp = true;
    if (!mHasTarget()) {
        fadeSprite = node().getComponent<engine::SpriteRenderer>();
        if (!fadeSprite) textObject = node().getComponent<engine::WorldText>();
    }
    if (!mHasTarget()) engine::log().error("No sprite or Textmesh found!");
    mPrepare();
    pInterpolator = std::make_unique<clInterpolator>(interpolationTime, 0.0f, 0.0f, false);
    currentState = mCanFade() ? initialState : STATE_IDLE;
    // The starting colour is shown straight away, so the target does not keep its own colour until
    // the first step.
    if (currentState == STATE_FADE_OUT) mApply(fadedInColor);
    if (currentState == STATE_FADE_IN) mApply(fadedOutColor);
}

void clColorFade::mApply(engine::Color aColor) {
    if (engine::SpriteRenderer* sprite = fadeSprite.get()) {
        sprite->color = aColor;
    } else if (engine::WorldText* text = textObject.get()) {
        text->color = aColor;
    }
}

void clColorFade::mStart(STATE aState, bool bypassLoopCountReset) {
    mSetUp();
    if (!mCanFade()) return;
    // Copied at each start, so a changed interpolationTime counts from the next fade and not in
    // the running one.
    pInterpolator->interpolationTime = interpolationTime;
    pInterpolator->reset();
    pInterpolator->start();
    if (!bypassLoopCountReset) loopCount = 0;
    currentState = aState;
}

void clColorFade::FadeIn(bool bypassLoopCountReset) { mStart(STATE_FADE_IN, bypassLoopCountReset); }
void clColorFade::FadeOut(bool bypassLoopCountReset) { mStart(STATE_FADE_OUT, bypassLoopCountReset); }

void clColorFade::SetFadedIn() {
    mSetUp();
    mApply(fadedInColor);
    previousState = STATE_FADE_IN;
    currentState = STATE_IDLE;
}

void clColorFade::SetFadedOut() {
    mSetUp();
    mApply(fadedOutColor);
    previousState = STATE_FADE_OUT;
    currentState = STATE_IDLE;
}

void clColorFade::onUpdate() {
    mSetUp();
    if (currentState != STATE_FADE_IN && currentState != STATE_FADE_OUT) return;
    const bool in = currentState == STATE_FADE_IN;
    const bool atOnce = pEndsAtOnceWithoutTarget && !mHasTarget();
    const bool done = atOnce || pInterpolator->process() == clInterpolator::DIR_CHANGED;
    // Read after process(), so the colour belongs to this update's step.
    const float t = atOnce ? 1.0f : pInterpolator->currentIntepolationValue;
    mApply(in ? blend(fadedOutColor, fadedInColor, t, lerpRgb, fadedInColor)
              : blend(fadedInColor, fadedOutColor, t, lerpRgb, fadedInColor));
    // The end colour is applied before this call, because the cycler's override replaces one of
    // the two colours in it.
    if (done) mFinished(in);
}

void clColorFade::mFinished(bool aFadedIn) {
    const STATE opposite = aFadedIn ? STATE_FADE_OUT : STATE_FADE_IN;
    switch (style) {
        case STYLE_DEFAULT:
            previousState = currentState;
            currentState = STATE_IDLE;
            break;
        case STYLE_LOOP:
            mStart(opposite, false);
            break;
        case STYLE_LOOP_ONCE:
            // The first end makes the count 1 and starts the way back with the count kept; the
            // second makes it 2 and stops. Resetting it in between would loop forever.
            if (++loopCount >= 2) {
                previousState = currentState;
                currentState = STATE_IDLE;
            } else {
                mStart(opposite, true);
            }
            break;
    }
}
