// A sprite or a world text (this object's when none is set) taken from one colour to another
// over a set time, or only its alpha; ping-pongs, or fades back once, when looping. Runs on the
// interpolator, so also while paused. The fader and the cycler are made of it.
#pragma once

#include <memory>

#include "core/interpolator.h"
#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"

class clColorFade : public engine::Component {
public:
    // STATE_HOLD_COLOR: a pause on a reached colour, which only the cycler makes.
    enum STATE { STATE_FADE_IN = 0, STATE_IDLE = 1, STATE_FADE_OUT = 2, STATE_HOLD_COLOR = 3 };
    enum STYLE { STYLE_DEFAULT = 0, STYLE_LOOP = 1, STYLE_LOOP_ONCE = 2 };

    void FadeIn(bool bypassLoopCountReset);
    void FadeOut(bool bypassLoopCountReset);
    void SetFadedIn();
    void SetFadedOut();
    bool IsIdle() const { return currentState == STATE_IDLE && style != STYLE_LOOP; }

    STATE initialState = STATE_IDLE;
    STYLE style = STYLE_DEFAULT;
    STATE currentState = STATE_IDLE;
    STATE previousState = STATE_IDLE;
    engine::ComponentRef<engine::SpriteRenderer> fadeSprite;  // none: this object's
    engine::ComponentRef<engine::WorldText> textObject;       // used when there is no sprite
    engine::Color fadedOutColor{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color fadedInColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool lerpRgb = false;
    float interpolationTime = 1.0f;
    int loopCount = 0;

protected:
    void onFirstFrame() override { mSetUp(); }
    void onUpdate() override;

    void mSetUp();
    void mStart(STATE aState, bool bypassLoopCountReset);
    bool mHasTarget() const { return fadeSprite.get() || textObject.get(); }

    // Once, when set up: after the target is found, before the first colour is shown.
    virtual void mPrepare() {}
    // Whether a fade may start at all (a fade asked for otherwise leaves the state as it is).
    virtual bool mCanFade() const { return true; }
    virtual void mApply(engine::Color aColor);
    // A fade reached its end: the style says what comes next.
    virtual void mFinished(bool aFadedIn);

    // A fade with nothing to colour has nothing to wait for and ends at once; false keeps its time.
    bool pEndsAtOnceWithoutTarget = true;
    std::unique_ptr<clInterpolator> pInterpolator;

private:
    bool pSetUp = false;
};
