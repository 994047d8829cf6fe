/*
 * Carries the shared steps of a menu's life: dimming shadow, springing of the main pivot, observed
 * names, accept key and leaving. Parts are held by reference and looked up at each use, so a
 * missing pivot, shadow or button turns the step into a no-op. Leaving goes one way: pLeaving is
 * set before the request to the manager and is not cleared here.
 */
#include "ui/sub_menu.h"

#include "core/game_refs.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "ui/fade_shadow.h"
#include "ui/menu_kit.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace {
void disableUnder(engine::Node& aNode) {
    for (const auto& component : aNode.components()) {
        if (auto* touch = dynamic_cast<clMenuTouchComponent*>(component.get())) touch->SetInputEnabled(false);
    }
    for (engine::Node* child : aNode.children()) disableUnder(*child);
}
}  // namespace

void clSubMenu::AttachShadow() {
    clMenuManager* menus = clMenuManager::GetInstance();
    const std::string path = menus ? menus->pSubMenuShadowTemplate : std::string(clMenuKit::cSHADOW_TEMPLATE);
    engine::Node* node = engine::templates().instantiate(path);
    if (!node) return;  // the registry has logged it
    // Behind the screen's parts.
    const engine::Vec3 at = node->transform().localPosition();
    // The shadow hangs under the manager's node, not the screen's, so it does not slide with the
    // screen's pivot.
    if (menus) node->setParent(&menus->node());
    node->transform().setLocalPosition({at.x, at.y, at.z + 10.0f});
    pShadowInstance = node->getComponent<clFadeShadow>();
    if (!pShadowInstance) {
        engine::log().error("The shadow template has no clFadeShadow");
        node->destroy();
    }
}

void clSubMenu::RemoveShadow() {
    if (clFadeShadow* shadow = pShadowInstance.get()) shadow->RequestfadeOut();
}

bool clSubMenu::mOnAcceptKey() {
    clMenuTouchComponent* button = pDefaultButton.get();
    // The key obeys the same conditions as a finger would: a disabled or hidden button leaves the
    // key unanswered.
    if (!button || !button->isInputEnabled || !button->node().activeInHierarchy()) return false;
    button->mTap();
    return true;
}

void clSubMenu::mDisableTouches() { disableUnder(node()); }

void clSubMenu::mLeaveTo(int aIndex, bool aDisableTouches) {
    // The first target wins; a second button tapped during the slide out cannot change it.
    if (pLeaving) return;
    pLeaving = true;
    if (aDisableTouches) mDisableTouches();
    if (clMenuManager* menus = clMenuManager::GetInstance()) menus->RequestMenuIndex(aIndex);
}

void clSubMenu::SpringInComponents() {
    if (clMenuPositionComponent* pivot = pMainPivot.get()) pivot->SpringToShowingPosition(0.0f);
}

void clSubMenu::SpringOutComponents() {
    if (clMenuPositionComponent* pivot = pMainPivot.get()) pivot->SpringToHiddenPosition(0.0f);
}

void clSubMenu::RegisterObservers() { mObserve(mHeardNames()); }

void clSubMenu::UnRegisterObservers() { mStopObserving(); }

void clSubMenu::mObserve(std::span<const std::string_view> aNames) { pObserved.mObserve(this, aNames); }

void clSubMenu::mStopObserving() { pObserved.mStopObserving(this); }
