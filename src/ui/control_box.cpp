/*
 * Takes the key first, then looks through the touches until one counts; isActionPressed is true
 * only on the update where isActionHeld turns true.
 */
#include "ui/control_box.h"

void clControlBox::onUpdate() {
    const engine::Input& in = engine::input();
    bool held = in.keyHeld(actionKey);
    const float floor = static_cast<float>(in.screenHeight()) / 6.0f;
    for (int i = 0; i < in.touchCount() && !held; ++i) {
        const engine::Touch& touch = in.touch(i);
        if (touch.phase != engine::TouchPhase::Canceled && touch.position.y >= floor) held = true;
    }
    isActionPressed = held && !isActionHeld;
    isActionHeld = held;
}
