// Fades a sprite or a world text between two colours (or only its alpha) over a set time;
// ping-pongs or fades back once when looping. Runs on the interpolator, so also while paused.
#pragma once

#include <memory>

#include "core/interpolator.h"
#include "engine/math.h"
#include "engine/render_components.h"
#include "engine/scene.h"

class clMenuColorFader final : public engine::Component {
public:
    enum STATE { STATE_FADE_IN = 0, STATE_IDLE = 1, STATE_FADE_OUT = 2 };
    enum STYLE { STYLE_DEFAULT = 0, STYLE_LOOP = 1, STYLE_LOOP_ONCE = 2 };

    void FadeIn(bool bypassLoopCountReset);
    void FadeOut(bool bypassLoopCountReset);
    void SetFadedIn();
    void SetFadedOut();
    bool IsIdle() const { return currentState == STATE_IDLE && style != STYLE_LOOP; }
    void UpdateInterpolationTime(float t);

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

private:
    void mSetUp();
    void mStart(STATE aState, bool bypassLoopCountReset);
    void mApply(const engine::Color& aColor);
    bool mHasTarget() const { return fadeSprite.get() || textObject.get(); }
    std::unique_ptr<clInterpolator> pInterpolator;
    bool pSetUp = false;
};
