#include "ui/color_cycler.h"

#include "engine/log.h"
#include "engine/time.h"

namespace {
engine::Color blend(const engine::Color& a, const engine::Color& b, float t, bool allChannels, const engine::Color& rgb) {
    if (!allChannels) return {rgb.r, rgb.g, rgb.b, engine::lerp(a.a, b.a, t)};
    return {engine::lerp(a.r, b.r, t), engine::lerp(a.g, b.g, t), engine::lerp(a.b, b.b, t), engine::lerp(a.a, b.a, t)};
}
}  // namespace

void clColorCycler::mSetUp() {
    if (pSetUp) return;
    pSetUp = true;
    if (!fadeSprite && !textObject) {
        fadeSprite = node().getComponent<engine::SpriteRenderer>();
        if (!fadeSprite) textObject = node().getComponent<engine::WorldText>();
    }
    if (!fadeSprite && !textObject) engine::log().error("No sprite or Textmesh found!");
    if (colorsArray.size() < 2) engine::log().warning("Color Array must be at least size 2");
    pInterpolator = std::make_unique<clInterpolator>(interpolationTime, 0.0f, 0.0f, false);
    if (!colorsArray.empty()) {
        const int n = static_cast<int>(colorsArray.size());
        currentColorIndex = ((currentColorIndex % n) + n) % n;
        fadedOutColor = colorsArray[static_cast<std::size_t>(currentColorIndex)];
        fadedInColor = colorsArray[static_cast<std::size_t>((currentColorIndex + 1) % n)];
    }
    // Too few colours or nothing to colour: it stays as it is, idle.
    currentState = mUsable() ? initialState : STATE_IDLE;
    if (currentState == STATE_FADE_OUT) mApply(fadedInColor);
    if (currentState == STATE_FADE_IN) mApply(fadedOutColor);
}

void clColorCycler::mApply(engine::Color aColor) {
    engine::SpriteRenderer* sprite = fadeSprite.get();
    engine::WorldText* text = sprite ? nullptr : textObject.get();
    if (!sprite && !text) return;
    if (ignoreAlpha) aColor.a = sprite ? sprite->color.a : text->color.a;
    if (sprite) {
        sprite->color = aColor;
    } else {
        text->color = aColor;
    }
}

void clColorCycler::mStart(STATE aState, bool bypassLoopCountReset) {
    mSetUp();
    if (!mUsable()) return;
    pInterpolator->interpolationTime = interpolationTime;
    pInterpolator->reset();
    pInterpolator->start();
    if (!bypassLoopCountReset) loopCount = 0;
    currentState = aState;
}

void clColorCycler::FadeIn(bool bypassLoopCountReset) { mStart(STATE_FADE_IN, bypassLoopCountReset); }
void clColorCycler::FadeOut(bool bypassLoopCountReset) { mStart(STATE_FADE_OUT, bypassLoopCountReset); }

void clColorCycler::SetFadedIn() {
    mSetUp();
    mApply(fadedInColor);
    previousState = STATE_FADE_IN;
    currentState = STATE_IDLE;
}

void clColorCycler::SetFadedOut() {
    mSetUp();
    mApply(fadedOutColor);
    previousState = STATE_FADE_OUT;
    currentState = STATE_IDLE;
}

void clColorCycler::mAdvanceColors(bool aFinishedIn) {
    const int n = static_cast<int>(colorsArray.size());
    currentColorIndex = (currentColorIndex + 1) % n;
    const engine::Color next = colorsArray[static_cast<std::size_t>((currentColorIndex + 1) % n)];
    // The colour the finished fade started from gives way to the next one in the list.
    if (aFinishedIn) {
        fadedOutColor = next;
    } else {
        fadedInColor = next;
    }
}

void clColorCycler::onUpdate() {
    mSetUp();
    if (currentState == STATE_HOLD_COLOR) {
        pHoldElapsed += engine::time().menuStep();
        if (pHoldElapsed < colorHoldTime) return;
        if (stateAfterHold == ACTION_FADE_IN) {
            mStart(STATE_FADE_IN, true);
        } else if (stateAfterHold == ACTION_FADE_OUT) {
            mStart(STATE_FADE_OUT, true);
        } else {
            currentState = STATE_IDLE;
        }
        return;
    }
    if (currentState != STATE_FADE_IN && currentState != STATE_FADE_OUT) return;
    const bool in = currentState == STATE_FADE_IN;
    const bool done = pInterpolator->process() == clInterpolator::DIR_CHANGED;
    const float t = pInterpolator->currentIntepolationValue;
    mApply(in ? blend(fadedOutColor, fadedInColor, t, lerpRgb, fadedInColor)
              : blend(fadedInColor, fadedOutColor, t, lerpRgb, fadedInColor));
    if (!done) return;
    mAdvanceColors(in);
    const STATE opposite = in ? STATE_FADE_OUT : STATE_FADE_IN;
    switch (style) {
        case STYLE_DEFAULT:
            previousState = currentState;
            currentState = STATE_IDLE;
            break;
        case STYLE_LOOP:
            if (doColorHold) {
                pHoldElapsed = 0.0f;
                stateAfterHold = in ? ACTION_FADE_OUT : ACTION_FADE_IN;
                currentState = STATE_HOLD_COLOR;
            } else {
                mStart(opposite, false);
            }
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
