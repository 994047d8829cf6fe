/*
 * Samples the first finger once a frame and turns its path into one gesture that lives for a short
 * time. Process compares this frame's contact with the last one's, follows the drag, and passes a
 * lifted or long enough one to mEvaluate, which names it. Desktop keys then write the same two
 * fields, so a reader of action need not know the source.
 */
#include "run/input_manager.h"

#include <cmath>

#include "engine/input.h"
#include "engine/time.h"

bool clInputManager::mReadFinger(engine::Vec2& aPosition) {
    const engine::Input& in = engine::input();
    for (int i = 0; i < in.touchCount(); ++i) {
        const engine::Touch& t = in.touch(i);
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) continue;
        aPosition = t.position;
        return true;
    }
    return false;
}

void clInputManager::Init() {
    touchDownPos = touchUpPos = inputPos = touchDelta = {};
    touchDownTimeStamp = touchUpTimeStamp = touchDurationDelta = 0.0f;
    hadInputLastFrame = hasInput = false;
    action = eAction::NONE;
    actionTimeToLive = 0.0f;
}

void clInputManager::Process() {
    const float now = static_cast<float>(engine::time().timeSinceStart());
    hasInput = mReadFinger(inputPos);
    bool decide = false;
    if (hasInput && !hadInputLastFrame) {
        // Both ends start at the same point, so a touch seen for a single frame has a zero delta
        // and becomes a TAP.
        touchDownPos = touchUpPos = inputPos;
        touchDownTimeStamp = now;
    } else if (hasInput) {
        touchUpPos = inputPos;
        touchUpTimeStamp = now;
        touchDelta = {touchUpPos.x - touchDownPos.x, touchUpPos.y - touchDownPos.y};
        const float length = std::hypot(touchDelta.x, touchDelta.y);
        // Negative y is down. A drag of (30, 10) is 31.6 long and is decided at once; (10, -60) is
        // 60.8 long, below 100, so it waits and becomes SWIPE_DOWN when the finger lifts.
        const bool downward = std::fabs(touchDelta.y) > std::fabs(touchDelta.x) && touchDelta.y < 0.0f;
        decide = length > (downward ? cSWIPE_DOWN_EARLY_THRESHOLD : TAP_MOVEMENT_THRESHOLD);
    } else if (hadInputLastFrame) {
        decide = true;
    }
    if (decide) {
        touchDurationDelta = touchUpTimeStamp - touchDownTimeStamp;
        touchDelta = {touchUpPos.x - touchDownPos.x, touchUpPos.y - touchDownPos.y};
        mEvaluate();
        // The contact counts as ended: a finger that stays down starts a new gesture next frame.
        hasInput = false;
    }
    hadInputLastFrame = hasInput;
    // Desktop keys give the gestures the fingers would: the sideways keys their swipes, the
    // dash key a swipe up (a swipe down is the HUD toggle's key).
    const engine::Input& keys = engine::input();
    static constexpr struct {
        engine::Key key;
        eAction gesture;
    } cKEY_GESTURES[] = {{engine::Key::Left, eAction::SWIPE_LEFT}, {engine::Key::Right, eAction::SWIPE_RIGHT},
                         {engine::Key::Dash, eAction::SWIPE_UP}};
    for (const auto& k : cKEY_GESTURES) {
        if (!keys.keyPressed(k.key)) continue;
        action = k.gesture;
        actionTimeToLive = DEFAULT_ACTION_TTL;
    }
    // Counting starts in the frame that sets the gesture: with 0.1 s frames 0.25 goes to 0.15,
    // 0.05, -0.05, and the third call clears it.
    if (actionTimeToLive > 0.0f) {
        actionTimeToLive -= engine::time().frameTime();
        if (actionTimeToLive < 0.0f) action = eAction::NONE;
    }
}

void clInputManager::mEvaluate() {
    if (std::hypot(touchDelta.x, touchDelta.y) > TAP_MOVEMENT_THRESHOLD) {
        // Equal sideways and vertical travel counts as vertical.
        if (std::fabs(touchDelta.x) > std::fabs(touchDelta.y)) {
            action = touchDelta.x > 0.0f ? eAction::SWIPE_RIGHT : eAction::SWIPE_LEFT;
        } else {
            action = touchDelta.y > 0.0f ? eAction::SWIPE_UP : eAction::SWIPE_DOWN;
        }
    } else {
        action = eAction::TAP;
    }
    actionTimeToLive = DEFAULT_ACTION_TTL;
}
