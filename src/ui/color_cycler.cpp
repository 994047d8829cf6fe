/*
 * Walks through colorsArray on the base class's two-colour fade. The two ends take turns as the
 * start, and whichever end has just been left is reloaded with the colour after the one on show.
 * With a hold, a timed pause replaces the base class's finish step and starts the next fade
 * itself.
 */
#include "ui/color_cycler.h"

#include "engine/log.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/world_text.h"

clColorCycler::clColorCycler() {
    lerpRgb = true;
    // A fade keeps its time even when its target has gone.
    pEndsAtOnceWithoutTarget = false;
}

void clColorCycler::mPrepare() {
    if (colorsArray.size() < 2) engine::log().warning("Color Array must be at least size 2");
    if (!colorsArray.empty()) {
        const int n = static_cast<int>(colorsArray.size());
        // The remainder of a negative number is negative in C++, so n is added once more: -1 with
        // three colours gives -1, then 2, the last colour.
        currentColorIndex = ((currentColorIndex % n) + n) % n;
        fadedOutColor = colorsArray[static_cast<std::size_t>(currentColorIndex)];
        fadedInColor = colorsArray[static_cast<std::size_t>((currentColorIndex + 1) % n)];
    }
}

void clColorCycler::mApply(engine::Color aColor) {
    if (ignoreAlpha) {
        if (const engine::SpriteRenderer* sprite = fadeSprite.get()) {
            aColor.a = sprite->color.a;
        } else if (const engine::WorldText* text = textObject.get()) {
            aColor.a = text->color.a;
        }
    }
    clColorFade::mApply(aColor);
}

// With colours A, B, C from index 0, the fade in runs A to B. Its end moves the index to 1 and
// puts C in fadedOutColor, so the fade out runs B to C, after which fadedInColor becomes A.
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

void clColorCycler::mFinished(bool aFadedIn) {
    mAdvanceColors(aFadedIn);
    if (style == STYLE_LOOP && doColorHold) {
        pHoldElapsed = 0.0f;
        stateAfterHold = aFadedIn ? ACTION_FADE_OUT : ACTION_FADE_IN;
        currentState = STATE_HOLD_COLOR;
        return;
    }
    clColorFade::mFinished(aFadedIn);
}

void clColorCycler::onUpdate() {
    mSetUp();
    if (currentState != STATE_HOLD_COLOR) {
        clColorFade::onUpdate();
        return;
    }
    pHoldElapsed += engine::time().menuStep();
    if (pHoldElapsed < colorHoldTime) return;
    if (stateAfterHold == ACTION_FADE_IN) {
        mStart(STATE_FADE_IN, true);
    } else if (stateAfterHold == ACTION_FADE_OUT) {
        mStart(STATE_FADE_OUT, true);
    } else {
        currentState = STATE_IDLE;
    }
}
