#include "ui/popup.h"

#include <cmath>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "ui/fade_shadow.h"
#include "ui/menu_kit.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/popup_manager.h"

int clPopup::mLayerBase() const {
    // -6 for the first popup, one less for each popup stacked in front of it.
    const int depth = static_cast<int>(std::lround(clPopupManager::POPUP_DEFAULT_START_Z_ORDER - zOrder)) - 1;
    return clMenuKit::cLAYER_POPUP + clMenuKit::cLAYER_POPUP_STEP * (depth < 0 ? 0 : depth);
}

void clPopup::SetZorder(float value) {
    zOrder = value;
    if (clMenuPositionComponent* p = pivot.get()) {
        p->ChangeShowingPosition({p->showingPosition.x, p->showingPosition.y, value});
        p->ChangeHiddenPosition({p->hiddenPosition.x, p->hiddenPosition.y, value});
        const engine::Vec3 at = p->transform().localPosition();
        p->transform().setLocalPosition({at.x, at.y, value});
    }
    // Templates draw at the first popup's layers; a popup in front draws above the others.
    const int shift = mLayerBase() - clMenuKit::cLAYER_POPUP;
    if (shift != pLayerShift) {
        clMenuKit::mShiftLayers(node(), shift - pLayerShift);
        pLayerShift = shift;
    }
}

void clPopup::AttachShadow() {
    clPopupManager* manager = managerRef.get();
    const std::string path =
        manager && !manager->pShadowTemplate.empty() ? manager->pShadowTemplate : std::string(clMenuKit::cSHADOW_TEMPLATE);
    engine::Node* node = engine::templates().instantiate(path);
    if (!node) return;
    const engine::Vec3 at = node->transform().localPosition();
    if (manager) node->setParent(&manager->node());
    // Just behind the popup and in front of everything opened before it: half a unit, so the
    // popup before (a whole unit behind) never ties with the veil when a finger is tested.
    node->transform().setLocalPosition({at.x, at.y, at.z + zOrder + 0.5f});
    clMenuKit::mShiftLayers(*node, mLayerBase() - clMenuKit::cLAYER_SCREEN_SHADOW);
    shadowInstance = node->getComponent<clFadeShadow>();
    if (!shadowInstance) {
        engine::log().error("The shadow template has no clFadeShadow");
        node->destroy();
    }
}

void clPopup::Cleanup() {
    WillCleanup();
    managerRef.reset();
    if (clFadeShadow* shadow = shadowInstance.get()) shadow->RequestfadeOut();
}

void clPopup::mWireButton(clMenuTouchComponent* aButton, const std::string& aName) const {
    if (!aButton) return;
    aButton->touchUpNotification = aName;
    aButton->touchNotificationHash = std::to_string(popupID);
}

namespace {
bool tap(clMenuTouchComponent* aButton) {
    if (!aButton || !aButton->isInputEnabled || !aButton->node().activeInHierarchy()) return false;
    aButton->mTap();
    return true;
}
}  // namespace

bool clPopup::mOnBackKey() { return tap(pBackButton.get()); }
bool clPopup::mOnAcceptKey() { return tap(pAcceptButton.get()); }

void clPopup::mCheckParts(bool aAllSet) const {
    if (!aAllSet) engine::log().error("Null components found on popup: " + node().name());
}
