/*
 * Shows one of four weapon models with its level in the message. The caller puts the weapon's
 * index in the static before the first frame, which uses it twice: to pick the model and, through
 * mShownLevel, to pick the level.
 */
#include "screens/popups/popup_weapon_upgrade.h"

#include "core/game_refs.h"
#include "engine/node.h"
#include "engine/world_text.h"
#include "progression/profile_manager.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

int clPopupWeaponUpgrade::weaponToDisplay = 0;

void clPopupWeaponUpgrade::SetButtonAText(const std::string& text) { clMenuKit::mSetText(buttonAText.get(), text); }
void clPopupWeaponUpgrade::SetButtonANotification(const std::string& name) {
    mWireButton(buttonA.get(), name);
    pAcceptButton = buttonA;
    pBackButton = buttonA;
}

// The profile counts levels from 0 and the player reads them from 1: a stored 2 is shown as 3.
int clPopupWeaponUpgrade::mShownLevel() {
    const clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!profile) return 1;
    const clProfileManagerDefs::stWeaponLevel levels = profile->mGetWeaponLevels();
    switch (weaponToDisplay) {
        case 0: return levels.machineGunLevel + 1;
        case 1: return levels.shotGunLevel + 1;
        case 2: return levels.pistolLevel + 1;
        case 3: return levels.grenadeLevel + 1;
        default: return 1;
    }
}

void clPopupWeaponUpgrade::onFirstFrame() {
    bool all = message && buttonA && buttonAText;
    // One missing model is enough to fail the check for the whole popup.
    for (const engine::NodeRef& display : weaponDisplays) all = all && display;
    mCheckParts(all);
    for (std::size_t i = 0; i < weaponDisplays.size(); ++i) {
        // Exactly the matching model stays on: for 2 it is the third. An index outside 0 to 3
        // hides all four, and the message then says level 1.
        if (engine::Node* display = weaponDisplays[i].get()) display->setActive(static_cast<int>(i) == weaponToDisplay);
    }
    clMenuKit::mSetText(message.get(), clLocStrings::mFormat(clLocStrings::cLST_POPUP_MSG_WEAPON_UPGRADED, mShownLevel()));
    if (clMenuPositionComponent* p = pivot.get()) p->SpringToShowingPosition(0.0f);
}
