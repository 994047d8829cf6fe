// Scales an element in or out over a set time; loops, repeats once, or bumps past its size
// and settles (overshot). Driven by the 0-to-1 interpolator, so it runs while paused too.
#pragma once

#include <memory>

#include "core/interpolator.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/node_ref.h"
#include "engine/transform.h"

class clMenuScaler final : public engine::Component {
public:
    enum STATE { STATE_SCALE_IN = 0, STATE_IDLE = 1, STATE_SCALE_OUT = 2, STATE_OVERSHOT_IN = 3, STATE_OVERSHOT_OUT = 4 };
    enum STYLE { STYLE_DEFAULT = 0, STYLE_LOOP = 1, STYLE_LOOP_ONCE = 2, STYLE_OVERSHOT = 3 };

    void ScaleIn(bool bypassLoopCountReset);
    void ScaleOut(bool bypassLoopCountReset);
    void SetScaledIn();
    void SetScaledOut();
    bool IsIdle() const { return currentState == STATE_IDLE && style != STYLE_LOOP; }

    STATE initialState = STATE_IDLE;
    STYLE style = STYLE_DEFAULT;
    STATE currentState = STATE_IDLE;
    engine::NodeRef scaleSprite;  // none: this object
    engine::Vec3 scaledOutScale{0.0f, 0.0f, 0.0f};
    engine::Vec3 scaledInScale{1.0f, 1.0f, 1.0f};
    float overshot = 0.0f;
    bool proportionalOvershotTime = false;
    float interpolationTime = 1.0f;
    float interpolationLoopDelay = 0.0f;
    int loopCount = 0;

protected:
    void onFirstFrame() override { mSetUp(); }
    void onUpdate() override;

private:
    void mSetUp();
    void mStart(STATE aState, bool bypassLoopCountReset);
    void mRestart(float aTime, float aDelay);
    void mApply(const engine::Vec3& aScale);
    engine::Transform& mTarget();
    std::unique_ptr<clInterpolator> pInterpolator;
    int pPhase = 0;  // overshot: 0 toward the peak, 1 settling back
    bool pSetUp = false;
};
