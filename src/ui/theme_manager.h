// Colour themes of the menus. The theme manager holds the list of themes set up in the scene and
// publishes the colours of the current one in static fields that screens and popups read when
// they are built; every return to the camp moves on to the next theme.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"
#include "engine/render_types.h"

// One theme: a component set up in the scene under the theme manager.
class clTheme final : public engine::Component {
public:
    std::string pName;  // shown nowhere; helps whoever tunes the colours
    engine::Color BackgroundColor = engine::Color::white();
    engine::Color BombColor = engine::Color::white();
    engine::Color TrailColor = engine::Color::white();
    engine::Color PlayerColor = engine::Color::white();
    std::string MENUS = "----------------------------------";  // a separator label in the scene
    engine::Color menuTextColor = engine::Color::white();
    engine::Color menuButtonColor = engine::Color::white();
    engine::Color menuCurrencyColor = engine::Color::white();
    engine::Color menuTutorialColor = engine::Color::white();
    engine::Color menuFaderColor = engine::Color::white();
};

class clThemeManager final : public engine::Component {
public:
    // A "material" of the player's trail: its colour property ("_Color").
    struct stMaterial {
        engine::Color _Color = engine::Color::white();
    };
    // How many developer pictures one capture may take.
    static constexpr int cMAX_SCREENS = 34;

    static clThemeManager* GetInstance() { return instance.get(); }
    // The next theme (round to the first after the last); nothing without a manager or themes.
    static void NextTheme();
    // Copies the theme's colours into the statics; an index outside the list is logged and ignored.
    void ApplyThemeID(int themeID);
    int mThemeCount() const { return static_cast<int>(themes.size()); }

    std::vector<engine::ComponentRef<clTheme>> themes;  // set in the scene
    int defaultTheme = 0;                                // set in the scene
    int theCurrentTheme = 0;
    std::vector<stMaterial> playerMaterials;             // by index (the unlock popup)
    std::vector<engine::TextureId> storeTrailSprites;    // by theme (the store)
    bool DEBUG_DisableNextTheme = false;
    bool DEBUG_NextThemeTrigger = false;  // applies the next theme once, then clears itself
    bool DEBUG_ForceDefaultTheme = false;  // every change lands on the default theme
    bool DEBUG_TakeScreens1 = false;       // both set: one picture of the camp per theme
    bool DEBUG_TakeScreens2 = false;

    static engine::ComponentRef<clThemeManager> instance;
    static int currentTheme;
    static engine::Color themeBackgroundColor, themeBombColor, themeTrailColor, themePlayerColor, themeMenuTextColor,
        themeMenuButtonColor, themeMenuCurrencyColor, themeMenuTutorialColor, themeMenuFaderColor;
    // The main camera is told after every change; the run installs what telling it means when
    // the program starts (the camera takes the theme's background colour).
    static void (*pApplyToMainCamera)();

    static void mResetStatics();

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onUpdate() override;

private:
    void mNext();
    void mRunCapture();
    // Developer capture: which theme comes next and whether this frame takes the picture.
    int pCaptureTheme = -1;
    bool pCaptureShoot = false;
    int pScreensTaken = 0;
};
