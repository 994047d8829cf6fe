// Walks a sprite or world text through a list of colours, one fade per pair, optionally
// holding each colour for a while. A list shorter than two colours leaves it still.
#pragma once

#include <memory>
#include <vector>

#include "core/interpolator.h"
#include "engine/math.h"
#include "engine/render_components.h"
#include "engine/scene.h"

class clColorCycler final : public engine::Component {
public:
    enum STATE { STATE_FADE_IN = 0, STATE_IDLE = 1, STATE_FADE_OUT = 2, STATE_HOLD_COLOR = 3 };
    enum STYLE { STYLE_DEFAULT = 0, STYLE_LOOP = 1, STYLE_LOOP_ONCE = 2 };
    enum ACTION { ACTION_NONE = -1, ACTION_FADE_OUT = 0, ACTION_FADE_IN = 1 };

    void FadeIn(bool bypassLoopCountReset);
    void FadeOut(bool bypassLoopCountReset);
    void SetFadedIn();
    void SetFadedOut();
    bool IsIdle() const { return currentState == STATE_IDLE && style != STYLE_LOOP; }

    STATE initialState = STATE_IDLE;
    STYLE style = STYLE_DEFAULT;
    STATE currentState = STATE_IDLE;
    STATE previousState = STATE_IDLE;
    engine::ComponentRef<engine::SpriteRenderer> fadeSprite;
    engine::ComponentRef<engine::WorldText> textObject;
    engine::Color fadedOutColor{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color fadedInColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool lerpRgb = true;
    float interpolationTime = 1.0f;
    int loopCount = 0;
    std::vector<engine::Color> colorsArray;
    int currentColorIndex = 0;
    bool ignoreAlpha = true;
    bool doColorHold = false;
    float colorHoldTime = 1.0f;
    ACTION stateAfterHold = ACTION_NONE;

protected:
    void onFirstFrame() override { mSetUp(); }
    void onUpdate() override;

private:
    void mSetUp();
    void mStart(STATE aState, bool bypassLoopCountReset);
    void mApply(engine::Color aColor);
    void mAdvanceColors(bool aFinishedIn);
    bool mUsable() const { return (fadeSprite.get() || textObject.get()) && colorsArray.size() >= 2; }
    std::unique_ptr<clInterpolator> pInterpolator;
    float pHoldElapsed = 0.0f;
    bool pSetUp = false;
};
