/*
 * Turns the first touch into button presses, tested against the node's box collider through the
 * menu camera. The first frame stores the camera, collider and resting scale that each later
 * update relies on.
 */
#include "menus/button.h"

#include "frame/game_refs.h"
#include "menus/menu_touch_component.h"
#include "platform/input.h"

void clButton::onFirstFrame() {
    if (engine::Node* cam = clGameRefs::pMenuCamera.pObject.get()) pCamera = cam->getComponent<engine::Camera>();
    pCollider = node().getComponent<engine::BoxCollider>();
    pBaseScale = transform().localScale();
}

void clButton::onUpdate() {
    const engine::Camera* camera = pCamera.get();
    const engine::BoxCollider* collider = pCollider.get();
    if (!camera || !collider) return;
    const platform::Input& in = platform::input();
    bool hit = false, released = false;
    if (in.touchCount() > 0) {
        const platform::Touch& touch = in.touch(0);
        platform::Vec2 world;
        hit = touch.phase != platform::TouchPhase::Canceled &&
              clMenuTouchComponent::mHitTest(*camera, *collider, touch.position, world);
        released = touch.phase == platform::TouchPhase::Ended;
    }
    // The Began phase is not required, so a finger sliding onto the button presses it too. A touch
    // first seen as Ended runs both blocks in one update.
    if (hit && !isPressed) {
        isPressed = true;
        transform().setLocalScale({pBaseScale.x * 1.1f, pBaseScale.y * 1.1f, pBaseScale.z});
        if (onDown) onDown();
    }
    // Sliding off or a cancelled touch restores the scale without calling onUp.
    if (isPressed && (!hit || released)) {
        isPressed = false;
        transform().setLocalScale(pBaseScale);
        if (hit && released && onUp) onUp();
    }
}
