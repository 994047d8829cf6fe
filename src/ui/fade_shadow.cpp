/*
 * Steps a shadow through fade-in, rest, fade-out and a short wait before its node is destroyed, at
 * most one state per update. A request only raises a flag, which is read at rest, so one made
 * during the fade-in is kept until that ends.
 */
#include "ui/fade_shadow.h"

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/world_text.h"
#include "ui/menu_color_fader.h"

void clFadeShadow::onFirstFrame() {
    if (engine::Node* menus = clGameRefs::pMenuManager.pObject.get()) node().setParent(menus, true);
    currentState = STATE_FADE_IN;
    if (clMenuColorFader* f = fader.get()) f->FadeIn(false);
}

void clFadeShadow::RequestfadeOut() {
    fadeOutRequested = true;
    // Done at once and not at the fade-out, so the screen behind can be touched while the shadow
    // is still visible.
    if (engine::BoxCollider* blocker = node().getComponent<engine::BoxCollider>()) blocker->setEnabled(false);
}

// Without a fader there is nothing to wait for.
bool clFadeShadow::mFaderIdle() const {
    const clMenuColorFader* f = fader.get();
    return !f || f->IsIdle();
}

void clFadeShadow::onUpdate() {
    switch (currentState) {
        case STATE_FADE_IN:
            if (mFaderIdle()) currentState = STATE_IDLE;
            break;
        case STATE_IDLE:
            if (fadeOutRequested) {
                if (clMenuColorFader* f = fader.get()) f->FadeOut(false);
                currentState = STATE_FADE_OUT;
            }
            break;
        case STATE_FADE_OUT:
            if (mFaderIdle()) {
                currentState = STATE_WAIT_DIE;
                pDieElapsed = 0.0f;
            }
            break;
        case STATE_WAIT_DIE:
            pDieElapsed += engine::time().menuStep();
            // The state stays here after destroy(), so the isDestroying check keeps a further
            // update from asking twice.
            if (pDieElapsed >= cDIE_DELAY && !node().isDestroying()) node().destroy();
            break;
    }
}
