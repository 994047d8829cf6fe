/*
 * Clears the menu classes' static state by calling each class's own reset, because statics outlive
 * the objects they refer to; a class that gains such state needs its call added to this list.
 */
#include "ui/statics_reset.h"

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

void resetUiStatics() {
    clScreenFader::mResetStatics();
    clQualityManager::mResetStatics();
    clMenuCamera::mResetStatics();
    clThemeManager::mResetStatics();
    clMenuManager::mResetStatics();
    clPopupManager::mResetStatics();
    clMenuKit::mResetStatics();
    clBackgroundManager::mResetStatics();
    clHouseAdCard::mResetStatics();
    clSwipeControl::mResetStatics();
}
