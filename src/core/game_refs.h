// Static registry of the long-lived managers and of the current run's engine. No behaviour
// of its own: each manager registers itself when it is created (see each field).
#pragma once

#include <memory>

#include "engine/component_ref.h"

class clMainCamera;
class clMenuCamera;
class clMenuManager;
class clShop;
class clLoader;
class clSoundManager;
class clProfileManager;
class clAdManager;
class clGameFlow;
class clNewsManager;
class clCurvedManager;
class clPlayfield;
class clEngine;
template <class T>
class clGenericHolder;

class clGameRefs {
public:
    static clGenericHolder<clMainCamera> pMainCamera;    // the main camera, when it is created
    static clGenericHolder<clMenuCamera> pMenuCamera;    // the menu camera, when it is created
    static clGenericHolder<clMenuManager> pMenuManager;  // the first mCreateMainMenu
    static std::unique_ptr<clShop> pShop;                // load step 0 (a plain object)
    static engine::ComponentRef<clLoader> pLoader;       // the loader, until the boot ends
    static engine::ComponentRef<clSoundManager> pSoundManager;      // load step 0
    static engine::ComponentRef<clProfileManager> pProfileManager;  // load step 2
    static engine::ComponentRef<clAdManager> pAdManager;            // load step 4
    static engine::ComponentRef<clGameFlow> pGameManager;           // load step 6 (clGameManager)
    static engine::ComponentRef<clNewsManager> pNewsManager;        // load step 3
    static engine::ComponentRef<clCurvedManager> pCurvedManager;    // the world-bend manager
    static clGenericHolder<clPlayfield> pPlayfield;      // load step 2
    static clGenericHolder<clEngine> pEngine;            // every run start; cleared in every reset

    // Everything but the shop, which resetGameStatics() clears where clShop is known.
    static void mResetStatics();
};
