/*
 * Four of these classes clear their own statics through mResetStatics; the others have a static
 * overwritten right here, so another one added to them needs its own line.
 */
#include "services/statics_reset.h"

#include "services/ad_manager.h"
#include "services/android_tools.h"
#include "services/debug.h"
#include "services/game_center.h"
#include "services/game_center_wrapper.h"
#include "services/news_manager.h"
#include "services/take_store_screenshots.h"

void resetServicesStatics() {
    clAdManager::mResetStatics();
    clNewsManager::pSettings = {};
    clGameCenter::mResetStatics();
    clGameCenterWrapper::mResetStatics();
    clAndroidTools::mResetStatics();
    clTakeStoreScreenshots::pCounter = 0;
    clDebug::pInstance.reset();
}
