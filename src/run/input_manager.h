// Turns the finger into taps and swipes. The runner calls Process every frame; the tutorial
// consumes the gestures.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

class clInputManager final : public engine::Component {
public:
    enum class eAction { NONE = 0, TAP = 1, SWIPE_UP = 2, SWIPE_DOWN = 3, SWIPE_LEFT = 4, SWIPE_RIGHT = 5 };
    static constexpr float DEFAULT_ACTION_TTL = 0.25f;
    static constexpr float TAP_MOVEMENT_THRESHOLD = 20.0f;
    // A mainly downward drag must travel this far before it counts early.
    static constexpr float cSWIPE_DOWN_EARLY_THRESHOLD = 100.0f;

    void Init();
    void Process();
    void ConsumeAction() {
        action = eAction::NONE;
        actionTimeToLive = 0.0f;
    }
    // The finger this frame: the first touch. False when no finger is down.
    static bool mReadFinger(engine::Vec2& aPosition);

    engine::Vec2 touchDownPos, touchUpPos, inputPos, touchDelta;
    float touchDownTimeStamp = 0.0f, touchUpTimeStamp = 0.0f, touchDurationDelta = 0.0f;
    bool hadInputLastFrame = false;
    bool hasInput = false;
    eAction action = eAction::NONE;
    float actionTimeToLive = 0.0f;

private:
    void mEvaluate();
};
