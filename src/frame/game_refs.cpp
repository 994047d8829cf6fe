/*
 * Defines the shared slots through which the parts of the game reach one another, and empties them
 * together. Most slots refer to components that live in the scene, while the shop is owned here. A
 * slot is empty until its part has been registered, so users have to allow for that.
 */
#include "frame/game_refs.h"

#include "frame/game_manager.h"
#include "frame/loader.h"
#include "frame/playfield.h"
#include "menus/menu_manager.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "run/curved_manager.h"
#include "run/engine.h"
#include "run/main_camera.h"
#include "run/menu_camera.h"
#include "services/ad_manager.h"
#include "services/news_manager.h"
#include "services/sound_manager.h"

clGenericHolder<clMainCamera> clGameRefs::pMainCamera;
clGenericHolder<clMenuCamera> clGameRefs::pMenuCamera;
clGenericHolder<clMenuManager> clGameRefs::pMenuManager;
// Deleting the shop needs its complete type, which is why its header is included here.
std::unique_ptr<clShop> clGameRefs::pShop;
engine::ComponentRef<clLoader> clGameRefs::pLoader;
engine::ComponentRef<clSoundManager> clGameRefs::pSoundManager;
engine::ComponentRef<clProfileManager> clGameRefs::pProfileManager;
engine::ComponentRef<clAdManager> clGameRefs::pAdManager;
engine::ComponentRef<clGameManager> clGameRefs::pGameManager;
engine::ComponentRef<clNewsManager> clGameRefs::pNewsManager;
engine::ComponentRef<clCurvedManager> clGameRefs::pCurvedManager;
clGenericHolder<clPlayfield> clGameRefs::pPlayfield;
clGenericHolder<clEngine> clGameRefs::pEngine;

// A slot added above needs its own line here, or it keeps its old value after a reset.
void clGameRefs::mResetStatics() {
    pMainCamera.mClear();
    pMenuCamera.mClear();
    pMenuManager.mClear();
    pShop.reset();
    pLoader.reset();
    pSoundManager.reset();
    pProfileManager.reset();
    pAdManager.reset();
    pGameManager.reset();
    pNewsManager.reset();
    pCurvedManager.reset();
    pPlayfield.mClear();
    pEngine.mClear();
}
