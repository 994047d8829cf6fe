/*
 * Writes start values back into statics of several popups, the missions list and the store, so
 * that nothing set before the call carries over.
 */
#include "screens/statics_reset.h"

#include "screens/popups/popup_earned_stars.h"
#include "screens/popups/popup_funny_unlock.h"
#include "screens/popups/popup_info.h"
#include "screens/popups/popup_weapon_upgrade.h"
#include "screens/sub_missions.h"
#include "screens/sub_store.h"
#include "screens/swb_store_product.h"

void resetScreenStatics() {
    clPopupLootInfo::iconToDisplay = -1;
    clPopupAmmoInfo::iconToDisplay = -1;
    // Zero here, not -1 as in the lines around it.
    clPopupWeaponUpgrade::weaponToDisplay = 0;
    clPopupEarnedStars::rewardAmount = 0;
    clPopupFunnyUnlock::BallToBeUnlockedIndex = -1;
    clSubMissions::jumpToLastUnlockedMission = -1;
    clSubStore::mResetStatics();
    clSWBStoreProduct::mResetStatics();
}
