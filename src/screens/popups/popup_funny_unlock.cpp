/*
 * Dresses the unlock popup in the theme's colours on its first frame, then lets the update run two
 * waits: the trail is cleared once the slide has settled, and the button appears after its delay.
 * The caller's index is read on that first frame, so it must be in the static before then.
 */
#include "screens/popups/popup_funny_unlock.h"

#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/trail_renderer.h"
#include "engine/world_text.h"
#include "ui/menu_kit.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/theme_manager.h"

int clPopupFunnyUnlock::BallToBeUnlockedIndex = -1;

void clPopupFunnyUnlock::SetButtonAText(const std::string& text) { clMenuKit::mSetText(buttonAText.get(), text); }
void clPopupFunnyUnlock::SetButtonANotification(const std::string& name) {
    mWireButton(buttonA.get(), name);
    pAcceptButton = buttonA;
    pBackButton = buttonA;
}

void clPopupFunnyUnlock::onFirstFrame() {
    mCheckParts(caption && message && buttonA && buttonAText && buttonSprite && baseSprite && playerSprite &&
                trailRenderer);
    if (engine::SpriteRenderer* s = buttonSprite.get()) s->color = clThemeManager::themeMenuButtonColor;
    if (engine::SpriteRenderer* s = baseSprite.get()) s->color = clThemeManager::themeBackgroundColor;
    if (engine::SpriteRenderer* s = playerSprite.get()) s->color = clThemeManager::themePlayerColor;
    if (engine::WorldText* t = caption.get()) t->color = clThemeManager::themeMenuFaderColor;
    if (engine::WorldText* t = message.get()) t->color = clThemeManager::themeMenuTextColor;
    clThemeManager* themes = clThemeManager::GetInstance();
    // Covers -1 as well as an index past the list: with five materials 0 to 4 pass, while 5 or -1
    // logs a warning and leaves the trail's colours alone.
    if (themes && BallToBeUnlockedIndex >= 0 && BallToBeUnlockedIndex < static_cast<int>(themes->playerMaterials.size())) {
        clThemeManager::stMaterial& material = themes->playerMaterials[static_cast<std::size_t>(BallToBeUnlockedIndex)];
        // Written through a reference into the theme manager's own list, so the colour outlasts
        // this popup.
        material._Color = clThemeManager::themeTrailColor;
        if (engine::TrailRenderer* trail = trailRenderer.get()) {
            trail->startColor = material._Color;
            // Same colour with alpha 0: the tail fades out without changing hue.
            trail->endColor = {material._Color.r, material._Color.g, material._Color.b, 0.0f};
        }
    } else {
        engine::log().warning("No player material to unlock at index: " + std::to_string(BallToBeUnlockedIndex));
    }
    // onUpdate takes an inactive button as a wait still running, so switching it off here starts
    // the delay.
    if (clMenuTouchComponent* a = buttonA.get()) a->node().setActive(false);
    pElapsed = 0.0f;
    if (clMenuPositionComponent* p = pivot.get()) p->SpringToShowingPosition(0.0f);
}

void clPopupFunnyUnlock::onUpdate() {
    // The slide up into place drew a streak: the trail starts over once the popup is there.
    const clMenuPositionComponent* p = pivot.get();
    // A missing pivot counts as arrived, and the flag keeps the clearing to a single time.
    if (!pTrailCleared && (!p || p->IsIdle())) {
        pTrailCleared = true;
        if (engine::TrailRenderer* trail = trailRenderer.get()) trail->clear();
    }
    clMenuTouchComponent* a = buttonA.get();
    if (!a || a->node().activeSelf()) return;
    pElapsed += engine::time().menuStep();
    if (pElapsed >= cBUTTON_DELAY) a->node().setActive(true);
}
