/*
 * Takes the whole game back to its starting values in one straight pass, with no conditions and no
 * result to check. Most classes clear their own statics through mResetStatics; a few plain
 * variables and owned objects are set here directly. The pass begins with the game data and the
 * shared references, goes on through the interface, services, progression and run, and finishes
 * with the art caches. It leaves nothing started: after it, the boot has to fill the references
 * again before a game can run.
 */
#include "flow/game_statics.h"

#include "art/icons.h"
#include "art/backdrop.h"
#include "art/hud_icons.h"
#include "art/posters.h"
#include "art/road_pieces.h"
#include "art/run_meshes.h"
#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/notification_center.h"
#include "core/particle_pool.h"
#include "engine/world_text.h"
#include "progression/mission_switch.h"
#include "progression/mission_system.h"
#include "progression/shop.h"
#include "progression/trip_state.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/pattern_defs.h"
#include "run/enemies/templates.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/player_hud.h"
#include "run/tutorial.h"
#include "run/road/maestro.h"
#include "run/road/road_manager.h"
#include "run/weapon.h"
#include "art/models/backdrops.h"
#include "screens/popups/popup_earned_stars.h"
#include "screens/popups/popup_funny_unlock.h"
#include "screens/popups/popup_info.h"
#include "screens/popups/popup_weapon_upgrade.h"
#include "screens/sub_missions.h"
#include "screens/sub_store.h"
#include "screens/swb_store_product.h"
#include "services/ad_manager.h"
#include "services/android_tools.h"
#include "services/debug.h"
#include "services/game_center.h"
#include "services/game_center_wrapper.h"
#include "services/news_manager.h"
#include "services/take_store_screenshots.h"
#include "ui/background_manager.h"
#include "ui/house_ad_card.h"
#include "ui/menu_camera.h"
#include "ui/menu_kit.h"
#include "ui/menu_manager.h"
#include "ui/popup_manager.h"
#include "ui/quality_manager.h"
#include "ui/screen_fader.h"
#include "ui/swipe_control.h"
#include "ui/theme_manager.h"

// The list is kept by hand. A class that gains a static must be reached from here, through its own
// mResetStatics or a line of its own, or the value carries over from one game to the next in the
// same process.
void resetGameStatics() {
    clGameData::mResetStatics();
    clGameRefs::mResetStatics();
    // This pointer owns the shop, which the loader makes with make_unique in boot step 0, so the
    // reset destroys the object and the next boot builds another.
    clGameRefs::pShop.reset();
    clNotificationCenter::mResetStatics();
    clParticlePool::mResetStatics();
    clScreenFader::mResetStatics();
    clEngine::mResetStatics();
    clQualityManager::mResetStatics();
    clMenuCamera::mResetStatics();
    clThemeManager::mResetStatics();
    clMenuManager::mResetStatics();
    clPopupManager::mResetStatics();
    clMenuKit::mResetStatics();
    clBackgroundManager::mResetStatics();
    clAdManager::mResetStatics();
    clHouseAdCard::mResetStatics();
    // These statics don't share one starting value: the icon, ball and mission indices go back to
    // -1, which can't be a position in a list, while the weapon and the reward amount go back to
    // 0.
    clPopupLootInfo::iconToDisplay = -1;
    clPopupAmmoInfo::iconToDisplay = -1;
    clPopupWeaponUpgrade::weaponToDisplay = 0;
    clPopupEarnedStars::rewardAmount = 0;
    clPopupFunnyUnlock::BallToBeUnlockedIndex = -1;
    clSubMissions::jumpToLastUnlockedMission = -1;
    clMissionSystem::mResetStatics();
    clMissionSwitch::mResetStatics();
    clSwipeControl::mResetStatics();
    clSubStore::mResetStatics();
    clSWBStoreProduct::mResetStatics();
    // Assigning an empty value resets the settings as a whole, so a member added to them needs no
    // line here.
    clNewsManager::pSettings = {};
    clGameCenter::mResetStatics();
    clGameCenterWrapper::mResetStatics();
    clAndroidTools::mResetStatics();
    clTakeStoreScreenshots::pCounter = 0;
    clDebug::pInstance.reset();
    clPatternDefs::mResetStatics();
    clTripState::mResetStatics();
    clRobbedState::mResetStatics();
    clHelpState::mResetStatics();
    clEnemyDispenser::mResetStatics();
    clMaestro::mResetStatics();
    clRoadManager::mResetStatics();
    clJumper::mResetStatics();
    clWeapon::mResetStatics();
    clPlayerHud::mResetStatics();
    clTutorial::mResetStatics();
    resetEnemyKindStatics();
    // The art caches belong to free functions, which no class reset above stands for, so a new
    // cache needs its own call here.
    art::resetMeshCache();
    art::resetHudIconCache();
    art::resetBackdropCache();
    art::resetRoadPieceCache();
    art::resetIconCache();
    art::resetPosterCache();
    art::resetMenuSceneryCache();
}
