/*
 * Turns the first finger's touch into press and release callbacks. The finger is hit-tested afresh
 * each frame, and with no touch hit stays false, so a finger that slides off or vanishes ends the
 * press without onUp.
 */
#include "ui/button.h"

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/node.h"
#include "ui/menu_touch_component.h"

void clButton::onFirstFrame() {
    if (engine::Node* cam = clGameRefs::pMenuCamera.pObject.get()) pCamera = cam->getComponent<engine::Camera>();
    pCollider = node().getComponent<engine::BoxCollider>();
    pBaseScale = transform().localScale();
}

void clButton::onUpdate() {
    const engine::Camera* camera = pCamera.get();
    const engine::BoxCollider* collider = pCollider.get();
    if (!camera || !collider) return;
    const engine::Input& in = engine::input();
    bool hit = false, released = false;
    if (in.touchCount() > 0) {
        const engine::Touch& touch = in.touch(0);
        engine::Vec2 world;
        hit = touch.phase != engine::TouchPhase::Canceled &&
              clMenuTouchComponent::mHitTest(*camera, *collider, touch.position, world);
        released = touch.phase == engine::TouchPhase::Ended;
    }
    // Press is handled before release, so a touch first seen here already in its Ended phase still
    // gets onDown and then onUp in one update. A finger sliding onto the button also presses it.
    if (hit && !isPressed) {
        isPressed = true;
        transform().setLocalScale({pBaseScale.x * 1.1f, pBaseScale.y * 1.1f, pBaseScale.z});
        if (onDown) onDown();
    }
    if (isPressed && (!hit || released)) {
        isPressed = false;
        transform().setLocalScale(pBaseScale);
        if (hit && released && onUp) onUp();
    }
}
