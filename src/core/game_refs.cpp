#include "core/game_refs.h"

#include "core/generic_holder.h"

// The registry holds handles only, so it needs none of the types it names. The shop is the one
// owner: it is defined, and so destroyed, with clShop (progression/shop.cpp).

clGenericHolder<clMainCamera> clGameRefs::pMainCamera;
clGenericHolder<clMenuCamera> clGameRefs::pMenuCamera;
clGenericHolder<clMenuManager> clGameRefs::pMenuManager;
engine::ComponentRef<clLoader> clGameRefs::pLoader;
engine::ComponentRef<clSoundManager> clGameRefs::pSoundManager;
engine::ComponentRef<clProfileManager> clGameRefs::pProfileManager;
engine::ComponentRef<clAdManager> clGameRefs::pAdManager;
engine::ComponentRef<clGameFlow> clGameRefs::pGameManager;
engine::ComponentRef<clNewsManager> clGameRefs::pNewsManager;
engine::ComponentRef<clCurvedManager> clGameRefs::pCurvedManager;
clGenericHolder<clPlayfield> clGameRefs::pPlayfield;
clGenericHolder<clEngine> clGameRefs::pEngine;

void clGameRefs::mResetStatics() {
    pMainCamera.mClear();
    pMenuCamera.mClear();
    pMenuManager.mClear();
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
