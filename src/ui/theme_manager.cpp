/*
 * Keeps the current theme's colours in static fields, white until a theme is applied, so readers
 * need no manager at hand. Creation, the first frame, a move to the next theme and the developer
 * capture all go through ApplyThemeID, which checks the index, copies the colours and then calls
 * the camera hook. The static currentTheme is the place in the rotation; theCurrentTheme is the
 * theme last applied.
 */
#include "ui/theme_manager.h"

#include <cstdio>
#include <string>

#include "engine/backends/renderer.h"
#include "engine/log.h"
#include "engine/storage.h"

engine::ComponentRef<clThemeManager> clThemeManager::instance;
int clThemeManager::currentTheme = 0;
engine::Color clThemeManager::themeBackgroundColor = engine::Color::white();
engine::Color clThemeManager::themeBombColor = engine::Color::white();
engine::Color clThemeManager::themeTrailColor = engine::Color::white();
engine::Color clThemeManager::themePlayerColor = engine::Color::white();
engine::Color clThemeManager::themeMenuTextColor = engine::Color::white();
engine::Color clThemeManager::themeMenuButtonColor = engine::Color::white();
engine::Color clThemeManager::themeMenuCurrencyColor = engine::Color::white();
engine::Color clThemeManager::themeMenuTutorialColor = engine::Color::white();
engine::Color clThemeManager::themeMenuFaderColor = engine::Color::white();
void (*clThemeManager::pApplyToMainCamera)() = nullptr;

// Statics outlive a scene, so a fresh start has to clear them here. The camera hook is left
// installed, since it is set once for the program.
void clThemeManager::mResetStatics() {
    instance.reset();
    currentTheme = 0;
    const engine::Color white = engine::Color::white();
    themeBackgroundColor = themeBombColor = themeTrailColor = themePlayerColor = white;
    themeMenuTextColor = themeMenuButtonColor = themeMenuCurrencyColor = themeMenuTutorialColor = white;
    themeMenuFaderColor = white;
}

void clThemeManager::onCreate() {
    instance = this;
    currentTheme = theCurrentTheme = defaultTheme;
    ApplyThemeID(defaultTheme);
}

void clThemeManager::onFirstFrame() {
    // The scene may have set the list and the default after creation.
    currentTheme = defaultTheme;
    ApplyThemeID(defaultTheme);
}

void clThemeManager::ApplyThemeID(int themeID) {
    if (themeID < 0 || themeID >= mThemeCount()) {
        // Also the case while the scene has not filled the list yet: the colours stay.
        if (!themes.empty()) engine::log().warning("Theme index out of range: " + std::to_string(themeID));
        return;
    }
    // An entry can be empty even at a valid index. Returning before the first assignment keeps the
    // previous theme whole instead of mixing two.
    const clTheme* theme = themes[static_cast<std::size_t>(themeID)].get();
    if (!theme) {
        engine::log().warning("Theme missing at index: " + std::to_string(themeID));
        return;
    }
    theCurrentTheme = themeID;
    themeBackgroundColor = theme->BackgroundColor;
    themeBombColor = theme->BombColor;
    themeTrailColor = theme->TrailColor;
    themePlayerColor = theme->PlayerColor;
    themeMenuTextColor = theme->menuTextColor;
    themeMenuButtonColor = theme->menuButtonColor;
    themeMenuCurrencyColor = theme->menuCurrencyColor;
    themeMenuTutorialColor = theme->menuTutorialColor;
    themeMenuFaderColor = theme->menuFaderColor;
    // Called last, so the hook already finds the new colours in the statics.
    if (pApplyToMainCamera) pApplyToMainCamera();
}

void clThemeManager::NextTheme() {
    if (clThemeManager* manager = GetInstance()) manager->mNext();
}

void clThemeManager::mNext() {
    if (DEBUG_DisableNextTheme || themes.empty()) return;
    if (DEBUG_ForceDefaultTheme) {
        currentTheme = defaultTheme;
    } else {
        // With three themes, 2 becomes 3 and wraps to 0. The index moves on even if the theme
        // there turns out to be missing, so the next call goes past it.
        currentTheme = currentTheme + 1;
        if (currentTheme >= mThemeCount() || currentTheme < 0) currentTheme = 0;
    }
    ApplyThemeID(currentTheme);
}

void clThemeManager::onUpdate() {
    if (DEBUG_NextThemeTrigger) {
        DEBUG_NextThemeTrigger = false;
        mNext();
    }
    // Starting again during a capture goes back to theme 0, but the picture count carries on, so
    // earlier file names are not reused. The first theme is shown in this same frame.
    if (DEBUG_TakeScreens1 && DEBUG_TakeScreens2 && pScreensTaken <= cMAX_SCREENS) {
        DEBUG_TakeScreens1 = DEBUG_TakeScreens2 = false;
        pCaptureTheme = 0;
        pCaptureShoot = false;
    }
    if (pCaptureTheme >= 0) mRunCapture();
}

void clThemeManager::mRunCapture() {
    // One frame shows the theme, the next one takes its picture, then the next theme.
    if (!pCaptureShoot) {
        // Leaves currentTheme alone, so the rotation later resumes from where it was before the
        // capture.
        ApplyThemeID(pCaptureTheme);
        pCaptureShoot = true;
        return;
    }
    pCaptureShoot = false;
    const std::string folder = engine::storage().saveFolder() + "screenshots/";
    engine::makeFolders(folder);
    char name[32];
    std::snprintf(name, sizeof name, "theme_%02d.png", pScreensTaken);
    // A failed picture does not use up its number, yet the capture still moves on to the next
    // theme; file numbers can therefore fall behind theme indices.
    if (engine::backends::renderer().capture(folder + name)) ++pScreensTaken;
    if (++pCaptureTheme >= mThemeCount() || pScreensTaken > cMAX_SCREENS) pCaptureTheme = -1;
}
