#include "ui/menu_color_fader.h"

#include "engine/log.h"

namespace {
// Without all channels only alpha moves, on the faded-in colour's RGB.
engine::Color blend(const engine::Color& a, const engine::Color& b, float t, bool allChannels, const engine::Color& rgb) {
    if (!allChannels) return {rgb.r, rgb.g, rgb.b, engine::lerp(a.a, b.a, t)};
    return {engine::lerp(a.r, b.r, t), engine::lerp(a.g, b.g, t), engine::lerp(a.b, b.b, t), engine::lerp(a.a, b.a, t)};
}
}  // namespace

void clMenuColorFader::mSetUp() {
    if (pSetUp) return;
    pSetUp = true;
    if (!mHasTarget()) {
        fadeSprite = node().getComponent<engine::SpriteRenderer>();
        if (!fadeSprite) textObject = node().getComponent<engine::WorldText>();
    }
    if (!mHasTarget()) engine::log().error("No sprite or Textmesh found!");
    currentState = initialState;
    pInterpolator = std::make_unique<clInterpolator>(interpolationTime, 0.0f, 0.0f, false);
    if (initialState == STATE_FADE_OUT) mApply(fadedInColor);
    if (initialState == STATE_FADE_IN) mApply(fadedOutColor);
}

void clMenuColorFader::mApply(const engine::Color& aColor) {
    if (engine::SpriteRenderer* sprite = fadeSprite.get()) {
        sprite->color = aColor;
    } else if (engine::WorldText* text = textObject.get()) {
        text->color = aColor;
    }
}

void clMenuColorFader::mStart(STATE aState, bool bypassLoopCountReset) {
    mSetUp();
    pInterpolator->interpolationTime = interpolationTime;
    pInterpolator->reset();
    pInterpolator->start();
    if (!bypassLoopCountReset) loopCount = 0;
    currentState = aState;
}

void clMenuColorFader::FadeIn(bool bypassLoopCountReset) { mStart(STATE_FADE_IN, bypassLoopCountReset); }
void clMenuColorFader::FadeOut(bool bypassLoopCountReset) { mStart(STATE_FADE_OUT, bypassLoopCountReset); }

void clMenuColorFader::SetFadedIn() {
    mSetUp();
    mApply(fadedInColor);
    previousState = STATE_FADE_IN;
    currentState = STATE_IDLE;
}

void clMenuColorFader::SetFadedOut() {
    mSetUp();
    mApply(fadedOutColor);
    previousState = STATE_FADE_OUT;
    currentState = STATE_IDLE;
}

void clMenuColorFader::UpdateInterpolationTime(float t) {
    mSetUp();
    interpolationTime = t;
    pInterpolator->interpolationTime = t;
    pInterpolator->reset();
}

void clMenuColorFader::onUpdate() {
    mSetUp();
    if (currentState != STATE_FADE_IN && currentState != STATE_FADE_OUT) return;
    const bool in = currentState == STATE_FADE_IN;
    // Nothing to colour: a fade has nothing to wait for and ends at once.
    const bool done = !mHasTarget() || pInterpolator->process() == clInterpolator::DIR_CHANGED;
    const float t = mHasTarget() ? pInterpolator->currentIntepolationValue : 1.0f;
    mApply(in ? blend(fadedOutColor, fadedInColor, t, lerpRgb, fadedInColor)
              : blend(fadedInColor, fadedOutColor, t, lerpRgb, fadedInColor));
    if (!done) return;
    const STATE opposite = in ? STATE_FADE_OUT : STATE_FADE_IN;
    switch (style) {
        case STYLE_DEFAULT:
            previousState = currentState;
            currentState = STATE_IDLE;
            break;
        case STYLE_LOOP:
            mStart(opposite, false);
            break;
        case STYLE_LOOP_ONCE:
            if (++loopCount >= 2) {
                previousState = currentState;
                currentState = STATE_IDLE;
            } else {
                mStart(opposite, true);
            }
            break;
    }
}
