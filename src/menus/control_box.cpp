/*
 * Polls one key and all touches each frame, and derives the press edge from the previous frame's
 * held state.
 */
#include "menus/control_box.h"

void clControlBox::onUpdate() {
    const platform::Input& in = platform::input();
    bool held = in.keyHeld(actionKey);
    const float floor = static_cast<float>(in.screenHeight()) / 6.0f;
    for (int i = 0; i < in.touchCount() && !held; ++i) {
        const platform::Touch& touch = in.touch(i);
        if (touch.phase != platform::TouchPhase::Canceled && touch.position.y >= floor) held = true;
    }
    // Must precede the next line, which overwrites last frame's value.
    isActionPressed = held && !isActionHeld;
    isActionHeld = held;
}
